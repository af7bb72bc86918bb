#include "interface/wallet/WalletInfoPanel.h"

#include "framework/text/StringUtility.h"

void WalletInfoPanel::SetInfo(float income, float maintenance)
{
    _income->SetText("+" + PlainNumber(income));
    _maintenance->SetText("-" + PlainNumber(maintenance));
}
