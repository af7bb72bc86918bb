#include "interface/wallet/WalletInfoPanel.h"

#include "framework/text/StringUtility.h"

namespace {

/// A nothing is shown as a bare "0", never as "+0" or "-0".
std::string Signed(char sign, float amount)
{
    const std::string number = PlainNumber(amount);
    return number == "0" ? number : sign + number;
}

} // namespace

void WalletInfoPanel::SetInfo(float income, float maintenance)
{
    _income->SetText(Signed('+', income));
    _maintenance->SetText(Signed('-', maintenance));
}
