#pragma once

#include "engine/core/EngineStatic.h"
#include "engine/scene/Component.h"

#include <vector>

/// A component of a kind that the engine walks often: all active ones are kept in one list.
template <class Self>
class Listed : public Component {
public:
    static const std::vector<Self*>& Active() { return *_active; }

protected:
    void OnEnable() override
    {
        _place = _active->size();
        _active->push_back(static_cast<Self*>(this));
    }

    void OnDisable() override
    {
        Listed& last = *_active->back();
        last._place = _place;
        (*_active)[_place] = _active->back();
        _active->pop_back();
    }

private:
    static inline EngineStatic<std::vector<Self*>> _active;
    size_t _place = 0;
};
