#pragma once

// SDL's video subsystem as the windowing calls use it. Not part of the Win32 surface.

namespace win32::detail
{

/// Starts SDL's video on first use: no signal handlers of SDL's but ours (TakeEndRequest),
/// no automatic mouse capture (as on Windows, a window sees the mouse only over its
/// client area unless it captures it), text input on, the GL library loaded when there is one. Returns false when it
/// cannot start; the reason goes to stderr once.
bool StartVideo();

/// True once after the first SIGINT or SIGTERM since the video started: the program's windows
/// are then asked to close, as a window manager does; a second signal ends the process as usual.
bool TakeEndRequest();

/// True when the video driver offers OpenGL; the driver's GL library then stays loaded for the
/// rest of the process, so windows with a GL context come and go without reloading it.
bool OpenGlAvailable();

/// True once the video subsystem runs.
bool VideoStarted();

/// True where no display can show anything: SDL's offscreen or dummy driver.
bool Headless();

} // namespace win32::detail
