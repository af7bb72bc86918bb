#pragma once

#include "devtools/overlays/GraphUI.h"
#include "framework/ui/text/Label.h"

/// Measures the frame rate over a number of frames at a time.
class FPS_Counter : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    int CurrentFps() const { return _savedFps.empty() ? 0 : _savedFps.front(); }

private:
    TEMPLATE_PART(GraphUI, graph)
    TEMPLATE_PART(Label, textComponent)
    TEMPLATE_VALUE(int, samplingBorders, 60) ///< Frames to a sample.
    TEMPLATE_VALUE(int, targetFps, 60)       ///< 0 leaves the frame rate as it is.

    void Start() override;
    void Update() override;

    std::vector<int> _savedFps; ///< The newest first, and no more than the graph shows.
    double _time = 0;
    int _frames = 0;
};
