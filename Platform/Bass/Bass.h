#pragma once

// The audio library: one output, samples decoded into memory, music streams decoded while they
// play, channel volumes with slides, and syncs. Built over SDL2_mixer.
//
// ==== Output =================================================================================
//
// BASS_Init opens the output (the default device, stereo, 16-bit) once per process; a later call
// while it is open succeeds without reopening it, a call after a failure tries again. Every other
// call fails (FALSE or 0) while the output is not open. BASS_Pause holds all output, and with it
// the library's clock; channels started meanwhile wait for BASS_Start.
//
// ==== Samples and channels ===================================================================
//
// BASS_SampleLoad takes a whole WAV or Ogg Vorbis file from memory and decodes it into the
// output's format; the library keeps its own copy, the caller may free its buffer at once. A
// sample or stream whose file the mixer must not be given (damaged headers, channels or rates
// out of range, chunks claiming more than the file holds: SoundFileCheck.h) is refused at once,
// with the reason on stderr.
// BASS_SampleGetChannel hands out a new channel of the sample each time, up to the sample's
// maximum. A channel plays its sample from the start (BASS_ChannelPlay with restart TRUE restarts
// it) at its own volume. A sample's channel lives until it is stopped (BASS_ChannelStop frees it)
// or its sample is freed.
//
// ==== Streams ================================================================================
//
// BASS_StreamCreateFileUser makes a stream of a WAV or Ogg Vorbis file that the caller's file
// procedures deliver: the head of the file is read during the call, the rest on the mixer's own
// thread while the stream plays. The procedures must not call the library. The close procedure
// is called once, when a created stream is freed (not when the creation fails). The mixer has
// one music channel: playing a stream stops any other stream that plays.
//
// ==== Attributes, slides and syncs ===========================================================
//
// The one attribute is BASS_ATTRIB_VOL, the channel's volume from 0 (silent) to 1 (full); values
// outside are clamped. A slide moves it linearly to a target over a time, stepped by the library
// at least every 10 ms of its clock; setting the attribute cancels its slide.
// Syncs: BASS_SYNC_END fires when a channel plays to its end (not when it is stopped),
// BASS_SYNC_SLIDE when a slide reaches its target (data: the attribute); BASS_SYNC_MIXTIME is
// accepted and changes nothing. Sync procedures are called on the library's own update thread,
// one at a time, never inside a call of the caller's; a sync removed (or whose channel is freed)
// while its procedure runs on that thread is removed once the procedure has returned.
//
// ==== Clock ==================================================================================
//
// Slides follow the mixer's clock: the time of the output mixed while it is not paused. Tests
// replace it with a clock they advance themselves (TestHooks.h).
//
// ==== Threads and errors =====================================================================
//
// Every call may be made from any thread. Bad arguments and unknown handles make a call fail and
// write the reason to stderr; calls while the output is not open fail without a word.

#include <cstdint>

namespace bass
{

using BOOL = int;
using DWORD = std::uint32_t;
using QWORD = std::uint64_t;
/// Handle of a sample.
using HSAMPLE = DWORD;
/// Handle of a sample's channel.
using HCHANNEL = DWORD;
/// Handle of a stream; a stream is a channel too.
using HSTREAM = DWORD;
/// Handle of a sync.
using HSYNC = DWORD;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

/// BASS_ChannelSetAttribute and BASS_ChannelSlideAttribute: the volume, 0 to 1.
constexpr DWORD BASS_ATTRIB_VOL = 2;

/// BASS_ChannelIsActive: the channel is not playing.
constexpr DWORD BASS_ACTIVE_STOPPED = 0;
/// BASS_ChannelIsActive: the channel plays (also while all output is paused).
constexpr DWORD BASS_ACTIVE_PLAYING = 1;

/// Sync type: the channel has played to its end.
constexpr DWORD BASS_SYNC_END = 2;
/// Sync type: a slide of the channel has reached its target.
constexpr DWORD BASS_SYNC_SLIDE = 5;
/// Sync flag, accepted with either type.
constexpr DWORD BASS_SYNC_MIXTIME = 0x40000000;

/// BASS_StreamCreateFileUser: the file is read as the stream needs it.
constexpr DWORD STREAMFILE_BUFFER = 1;

/// The most channels one sample can have, for BASS_SampleLoad's max.
constexpr DWORD BASS_SAMPLE_MAX_CHANNELS = 65535;

/// Sync procedure: the sync, its channel, the sync's data and the user pointer given with it.
using SYNCPROC = void(HSYNC handle, DWORD channel, DWORD data, void* user);

/// File procedure: the file is no longer needed.
using FILECLOSEPROC = void(void* user);
/// File procedure: the file's length in bytes.
using FILELENPROC = QWORD(void* user);
/// File procedure: reads up to length bytes into buffer; the count read (0 at the end).
using FILEREADPROC = DWORD(void* buffer, DWORD length, void* user);
/// File procedure: moves to offset from the file's start; TRUE when it got there.
using FILESEEKPROC = BOOL(QWORD offset, void* user);

/// The caller's file procedures for BASS_StreamCreateFileUser.
struct BASS_FILEPROCS
{
    FILECLOSEPROC* close;
    FILELENPROC* length;
    FILEREADPROC* read;
    FILESEEKPROC* seek;
};

/// Opens the output: device -1 (the default), freq the mixing rate; flags, win and clsid are
/// not used. TRUE when the output is open.
BOOL BASS_Init(int device, DWORD freq, DWORD flags, void* win, const void* clsid);

/// Sets a configuration option. Options change nothing here; TRUE.
BOOL BASS_SetConfig(DWORD option, DWORD value);

/// Resumes all output (and the clock) after BASS_Pause.
BOOL BASS_Start();

/// Holds all output and the clock until BASS_Start.
BOOL BASS_Pause();

/// Makes a sample of a WAV or Ogg Vorbis file: mem must be TRUE, file + offset points at length
/// bytes (copied), max (1 to BASS_SAMPLE_MAX_CHANNELS) bounds its channels, flags must be 0.
/// The sample, or 0.
HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max, DWORD flags);

/// Frees a sample with all its channels.
BOOL BASS_SampleFree(HSAMPLE handle);

/// A new channel of the sample (onlynew: channels are always new ones); 0 when the sample has
/// its maximum of channels.
HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL onlynew);

/// Makes a stream that reads its file through procs with user (system STREAMFILE_BUFFER,
/// flags 0). The stream, or 0.
HSTREAM BASS_StreamCreateFileUser(DWORD system, DWORD flags, const BASS_FILEPROCS* procs, void* user);

/// Stops and frees a stream and its syncs; its close procedure is called.
BOOL BASS_StreamFree(HSTREAM handle);

/// Plays a channel or stream from its start; with restart FALSE a channel that plays goes on.
BOOL BASS_ChannelPlay(DWORD handle, BOOL restart);

/// Stops a channel or stream (no end sync fires); a sample's channel is freed with it.
BOOL BASS_ChannelStop(DWORD handle);

/// BASS_ACTIVE_PLAYING while the channel plays, else BASS_ACTIVE_STOPPED.
DWORD BASS_ChannelIsActive(DWORD handle);

/// Sets an attribute (BASS_ATTRIB_VOL) now, ending a slide of it.
BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value);

/// Slides an attribute (BASS_ATTRIB_VOL) from its value to value over time milliseconds,
/// replacing a slide of it.
BOOL BASS_ChannelSlideAttribute(DWORD handle, DWORD attrib, float value, DWORD time);

/// Calls proc with user when the event type (BASS_SYNC_END or BASS_SYNC_SLIDE, optionally with
/// BASS_SYNC_MIXTIME) happens on the channel; param is not used. The sync, or 0.
HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD param, SYNCPROC* proc, void* user);

/// Removes a sync of the channel.
BOOL BASS_ChannelRemoveSync(DWORD handle, HSYNC sync);

} // namespace bass
