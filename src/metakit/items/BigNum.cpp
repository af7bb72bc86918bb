/*
 * Scales big numbers and keeps a store of them by id, telling listeners of each addition and
 * removal.
 */
#include "metakit/items/BigNum.h"

#include "engine/core/Log.h"
#include "engine/maths/Maths.h"

void BigNum::ApplyCoef(float coef)
{
    constexpr int HUNDREDTHS = 100;
    // Multiplying before dividing keeps the fraction until the end: with 1.25, an amount of 10
    // becomes 1250 and then 12.
    amount *= TruncateToInt(RoundHalfEven(coef * HUNDREDTHS));
    amount /= HUNDREDTHS;
}

std::string BigNum::ToString() const
{
    return fmt::format("BigNum [ {} , {} ]", id, amount.str());
}

std::shared_ptr<BigNum> BigNumStore::Get(const std::string& id) const
{
    return m_data.contains(id) ? m_data.at(id) : std::make_shared<BigNum>(id);
}

bool BigNumStore::Add(BigNum num)
{
    if (num.id.empty())
        return false;
    // Get runs before the entry is created, as an assignment evaluates its right side first;
    // otherwise it would find the fresh null pointer.
    BigNum& stored = *(m_data[num.id] = Get(num.id));
    stored.amount += num.amount;
    e_onBigNumChange.Raise(stored, num);
    return true;
}

bool BigNumStore::Remove(BigNum num)
{
    if (num.id.empty() || m_data.empty())
        return false;
    if (!m_data.contains(num.id)) {
        Log::Error("Unable remove BigNum -> there is no such number!");
        return false;
    }
    BigNum& stored = *m_data[num.id];
    stored.amount -= num.amount;
    e_onBigNumChange.Raise(stored, num);
    return true;
}

bool BigNumStore::Has(const BigNum& num) const
{
    return m_data.contains(num.id) && m_data.at(num.id)->amount >= num.amount;
}
