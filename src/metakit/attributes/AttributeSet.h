#pragma once

#include "engine/scene/Component.h"
#include "metakit/attributes/Attribute.h"

#include <map>
#include <vector>

/// An object's attributes. They change only through modifiers, and every change is announced.
class AttributeSet final : public Component {
public:
    /// Before a modifier is applied; a listener may rewrite it.
    CallbackList<AttributeModifier&> e_onPreAttributeChange;

    /// After an attribute has changed, or has been added with the empty modifier.
    CallbackList<Attribute, AttributeModifier> e_onAttributeChange;

    bool ApplyAttributeModifier(AttributeModifier modifier);

    /// Replaces all attributes. An empty list is refused.
    void AddAttributes(const std::vector<Attribute>& attributes);
    bool AddAttribute(Attribute attribute);

    /// Replaces or adds.
    bool SetAttribute(Attribute attribute);
    bool RemoveAttribute(int id) { return m_attribs.erase(id) > 0; }
    bool HasAttribute(int id) const { return m_attribs.contains(id); }

    /// All zeros for an absent one.
    Attribute GetAttribute(int id) const { return HasAttribute(id) ? m_attribs.at(id) : Attribute{}; }
    float GetAttributeValue(int id) const { return GetAttribute(id).currentValue; }

private:
    std::map<int, Attribute> m_attribs;
};
