/*
 * Adds up frame time and calls the overridable Expire when the total reaches the lifetime,
 * starting again from zero.
 */
#include "framework/pool/Lifetime.h"

#include "engine/core/Time.h"
#include "framework/utilities/ExtensionMethods.h"

void Lifetime::Expire()
{
    ExtensionMethods::CustomDestroy(&Object());
}

void Lifetime::Update()
{
    if (lifetime <= 0)
        return;
    m_timer += Time::Delta();
    if (m_timer >= lifetime) {
        m_timer = 0;
        Expire();
    }
}
