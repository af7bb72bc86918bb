/*
 * Turns every batch of frames into one average rate, shown as text and as the newest value of the
 * graph.
 */
#include "devtools/overlays/FPS_Counter.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"

void FPS_Counter::Start()
{
    if (_targetFps > 0) {
        Application::Get().TargetFrameRate = _targetFps;
        _graph->CustomBorders = {0, _targetFps};
    }
    EnableUpdate();
}

void FPS_Counter::Update()
{
    _time += Time::RealDelta();
    if (++_frames < _samplingBorders)
        return;

    // Reading and resetting in one go starts the next sample at zero; 60 frames in 0.5 seconds
    // give 120.
    _savedFps.insert(_savedFps.begin(), TruncateToInt(std::exchange(_frames, 0) / std::exchange(_time, 0)));
    if (std::ssize(_savedFps) > _graph->MaxSamples())
        _savedFps.pop_back();
    _textComponent->SetText(fmt::to_string(CurrentFps()));
    _graph->SetValues(_savedFps);
}
