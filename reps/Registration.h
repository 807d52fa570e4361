#pragma once

namespace qor {

/// Gives the scene graph the iterators of axis-system reps and the look of dialogs.
void RegisterSceneGraphHooks();
/// Makes the cache of line-type bitmaps, which lasts until the library is unloaded.
void MakeLineTypeCache();
/// Binds the controller of the VRML settings and its creation extension.
void RegisterVrmlSettings();
/// Gives the scene graph the way from a viewer to its scene-graph viewer.
void RegisterViewerAccess();

}  // namespace qor
