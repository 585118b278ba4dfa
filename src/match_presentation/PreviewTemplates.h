#pragma once

namespace courtrover {

// The menus' character preview: its animator behaviour and the templates "RenderVolumePlayer" (the preview
// with its camera, content and animator) and "BallPreview" (the preview ball).
void RegisterPreviewTemplates();

}  // namespace courtrover
