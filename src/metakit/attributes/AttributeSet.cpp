/*
 * Keeps attributes in a map by id and raises events around their changes. A modifier is checked,
 * shown to the listeners of the first event, applied to a copy, stored, and then announced by the
 * second event. Adding an attribute raises just the second one.
 */
#include "metakit/attributes/AttributeSet.h"

#include "engine/core/Log.h"

bool AttributeSet::ApplyAttributeModifier(AttributeModifier modifier)
{
    if (!AttributeModifiersStatics::IsValid(modifier))
        return false;
    if (!HasAttribute(modifier.attribute)) {
        Log::Error("There is not atribute in set: {0}", modifier.attribute);
        return false;
    }

    // A copy, so a modifier refused below leaves the stored attribute untouched.
    Attribute attribute = GetAttribute(modifier.attribute);
    // Listeners get a reference and may change the modifier, which is why ApplyAttributeMF checks
    // validity and id again.
    e_onPreAttributeChange.Raise(modifier);
    if (!attribute.ApplyAttributeMF(modifier))
        return false;
    // Stored before the event, so listeners that read the set see the new value.
    m_attribs[attribute.id] = attribute;
    e_onAttributeChange.Raise(attribute, modifier);
    return true;
}

void AttributeSet::AddAttributes(const std::vector<Attribute>& attributes)
{
    // Checked before the clear, so an empty list leaves the present attributes in place.
    if (attributes.empty()) {
        Log::Error("Bad attributes list parameter!");
        return;
    }
    m_attribs.clear();
    for (const Attribute& attribute : attributes) {
        // An id that is 0 or already taken is skipped, and the rest are still added.
        if (!AddAttribute(attribute))
            Log::Error("Unable to add attribute {0} -> skip...", attribute.id);
    }
}

bool AttributeSet::AddAttribute(Attribute attribute)
{
    if (!attribute.IsValid())
        return false;
    if (!m_attribs.emplace(attribute.id, attribute).second) {
        Log::Error("Already has attribute: {0}", attribute.id);
        return false;
    }
    e_onAttributeChange.Raise(attribute, {});
    return true;
}

bool AttributeSet::SetAttribute(Attribute attribute)
{
    // AddAttribute refuses a taken id, so the old entry has to go first. The removal raises no
    // event.
    RemoveAttribute(attribute.id);
    return AddAttribute(attribute);
}
