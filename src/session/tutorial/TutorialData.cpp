/*
 * Reads and writes the tutorial's progress as JSON; both directions share one path, so LoadData
 * finds what Save last wrote.
 */
#include "session/tutorial/TutorialData.h"

#include "framework/storage/JsonSerrializer.h"

TutorialData TutorialData::LoadData()
{
    bool isLoaded = false;
    const TutorialData data = JsonSerrializer<TutorialData>::DeserializerClass(GetRecommenedSavePath(), isLoaded);
    if (!isLoaded)
        data.Save();
    return data;
}

void TutorialData::Save() const
{
    JsonSerrializer<TutorialData>::SerializeClass(*this, GetRecommenedSavePath());
}
