#pragma once

/// Spreads the loading of new art over frames. In software an atlas page takes a few milliseconds to read and as many
/// to upload, and a label about one to rasterise, so a scene's first picture, which needs them all, would last many
/// frames. A frame that needs more than one new page has them read on other threads instead and uploads at most one,
/// front first, and it makes the first pictures of a few labels; what it would draw with art that has yet to come is
/// left out of it until then. A covered change of scene keeps its cover closed while anything is owed
/// (`Graphics::loadingArt`).
namespace mire::ArtPace {

/// Once a drawn frame, before anything of it is painted. A `whole` frame, such as a picture read back, lacks nothing,
/// and neither does what is drawn outside a frame.
void beginFrame(bool whole);
/// Whether a baked page may be loaded in this frame, and whether a label may be rasterised for the first time. A no
/// is remembered as art that is owed.
bool mayLoadPage();
bool mayMakeLabel();
/// Notes art that this frame lacks for another reason.
void owe();
bool wholeFrame();
/// Once a drawn frame, after it.
void endFrame();

/// Frames are being drawn, and the loaded scene has not yet been drawn whole.
bool owing();

}  // namespace mire::ArtPace
