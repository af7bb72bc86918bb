#pragma once

#include "engine/maths/Maths.h"

/// The toon light of the world and of pictures: three bands, from cool shade to warm sun.
/// The renderer's vertex shader repeats `On`; change both together.
struct Lighting {
    /// Daylight, dimmed towards a moonlit blue as `night` goes from 0 to 1.
    static Lighting AtNight(float night);

    /// The light that falls on a face.
    Vec3 On(Vec3 normal) const;

    Vec3 ToSun{-0.58F, 0.73F, 0.36F};
    Vec3 Shade{0.70F, 0.73F, 0.88F};
    Vec3 Half{0.90F, 0.89F, 0.92F};
    Vec3 Full{1.02F, 1.0F, 0.95F};
    Vec4 BandEdges{-0.04F, 0.14F, 0.46F, 0.62F}; ///< Between which cosines shade turns to half, and half to full.
    float Relief = 0.16F;                        ///< Keeps neighbouring facets of one band apart.
};
