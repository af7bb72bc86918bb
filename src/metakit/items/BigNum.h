#pragma once

#include "engine/core/CallbackList.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <map>
#include <memory>
#include <string>

/// A named amount of any size. ExtensionMethods::GetBigNumWithPrefix shortens its digits for display.
struct BigNum {
    std::string id = "None";
    boost::multiprecision::cpp_int amount = 0;

    /// The coefficient counts to two decimals, and the result is cut towards zero.
    void ApplyCoef(float coef);
    std::string ToString() const;
};

/// Big numbers by id.
class BigNumStore {
public:
    /// The number as it is now, and what was added or removed.
    CallbackList<const BigNum&, const BigNum&> e_onBigNumChange;

    /// The stored number itself, or a zero that is not stored.
    std::shared_ptr<BigNum> Get(const std::string& id) const;

    bool Add(BigNum num);

    /// The stored amount may go below zero; ask Has first.
    bool Remove(BigNum num);
    bool Has(const BigNum& num) const;

private:
    std::map<std::string, std::shared_ptr<BigNum>> m_data;
};
