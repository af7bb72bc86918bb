#pragma once

/// Something that takes part in its player's steps.
class IHavingAction {
public:
    virtual void OnStepComplete() = 0;
    virtual void OnStepNotAvailable() = 0;
    virtual void OnStepAvailable() = 0;

    /// Leaves the player's list.
    virtual void Remove() = 0;

protected:
    ~IHavingAction() = default;
};
