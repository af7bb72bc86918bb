/*
 * Copies an ad's texts, picture name and backdrop into template values, then makes the poster
 * visible.
 */
#include "interface/ads/AdPoster.h"

#include "services/ads/HouseAdScreen.h"

void AdPoster::Show(const HouseAd& ad)
{
    _title = ToQt(ad.Title.Text());
    _slogan = ToQt(ad.Slogan.Text());
    _text = ToQt(ad.Text.Text());
    _picture = ToQt(ad.Picture.Name);
    _backdrop = ToQt(ad.Backdrop);
    setVisible(true);
}
