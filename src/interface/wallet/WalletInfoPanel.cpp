#include "interface/wallet/WalletInfoPanel.h"

#include "framework/text/StringUtility.h"

namespace {

/// Nothing owed reads as a plain 0, not as -0.
std::string Signed(char sign, float amount)
{
    std::string shown = PlainNumber(amount);
    return shown == PlainNumber(0) ? shown : sign + shown;
}

} // namespace

void WalletInfoPanel::SetInfo(float income, float maintenance)
{
    _income->SetText(Signed('+', income));
    _maintenance->SetText(Signed('-', maintenance));
}
