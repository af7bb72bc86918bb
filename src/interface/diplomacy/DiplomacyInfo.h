#pragma once

enum class DiplomacyButtonState {
    Applyed, ///< The agreement holds.
    Used,    ///< It has been offered in this turn.
    War,
    Available,
};

/// What the human may still offer one civilisation.
struct DiplomacyInfo {
    DiplomacyButtonState PeeceButtonState = DiplomacyButtonState::Available;
    DiplomacyButtonState EmbassyButtonState = DiplomacyButtonState::Available;
};
