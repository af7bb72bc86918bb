/*
 * Gives each newly built notice an ID of its own; copies keep it, so a notice sent again can be
 * matched with the one on display.
 */
#include "ports/SideNoticesPort.h"

#include "framework/utilities/IDManager.h"

SideNotificationInfo::SideNotificationInfo(Sprite icon, ClickAction onClick, int order, bool hasProgress,
                                           float progress)
    : ID(IDManager::GetUniqueInstanceID()),
      OnClick(std::move(onClick)),
      Icon(std::move(icon)),
      Order(order),
      HasProgressBar(hasProgress),
      Progress(progress)
{}
