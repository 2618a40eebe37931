#include "Platform/Bass/Bass.h"

#include "Platform/Bass/Library.h"
#include "Platform/Bass/Report.h"

#include <cmath>
#include <string>

namespace bass
{

namespace
{

using detail::Library;

/// The most bytes of one sample's file.
constexpr DWORD kMaxSampleBytes = 0x7FFFFFFF;

/// Reports a call refused for its arguments.
BOOL Refuse(const char* call, const std::string& reason)
{
    detail::Report(std::string(call) + ": " + reason);
    return FALSE;
}

/// True for the one attribute; otherwise reports the call.
bool IsVolumeAttribute(const char* call, DWORD attrib, float value)
{
    if (attrib != BASS_ATTRIB_VOL)
        return Refuse(call, "no attribute " + std::to_string(attrib)) != FALSE;
    if (std::isnan(value))
        return Refuse(call, "the volume is not a number") != FALSE;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

BOOL BASS_Init(int device, DWORD freq, DWORD /*flags*/, void* /*win*/, const void* /*clsid*/)
{
    if (device != -1)
        return Refuse("BASS_Init", "only the default device (-1) exists, not " + std::to_string(device));
    return Library::Instance().Init(freq);
}

BOOL BASS_SetConfig(DWORD /*option*/, DWORD /*value*/)
{
    return TRUE;
}

BOOL BASS_Start()
{
    return Library::Instance().Hold(false);
}

BOOL BASS_Pause()
{
    return Library::Instance().Hold(true);
}

HSAMPLE BASS_SampleLoad(BOOL mem, const void* file, QWORD offset, DWORD length, DWORD max, DWORD flags)
{
    if (mem == FALSE)
        return Refuse("BASS_SampleLoad", "samples load from memory only");
    if (file == nullptr || length == 0)
        return Refuse("BASS_SampleLoad", "no data");
    if (length > kMaxSampleBytes)
        return Refuse("BASS_SampleLoad", "the data is longer than 2 GiB");
    if (max == 0 || max > BASS_SAMPLE_MAX_CHANNELS)
        return Refuse("BASS_SampleLoad", "max must be 1 to 65535, not " + std::to_string(max));
    if (flags != 0)
        return Refuse("BASS_SampleLoad", "flags must be 0");
    return Library::Instance().LoadSample(static_cast<const char*>(file) + offset, length, max);
}

BOOL BASS_SampleFree(HSAMPLE handle)
{
    return Library::Instance().FreeSample(handle);
}

HCHANNEL BASS_SampleGetChannel(HSAMPLE handle, BOOL /*onlynew*/)
{
    return Library::Instance().GetSampleChannel(handle);
}

HSTREAM BASS_StreamCreateFileUser(DWORD system, DWORD flags, const BASS_FILEPROCS* procs, void* user)
{
    if (system != STREAMFILE_BUFFER)
        return Refuse("BASS_StreamCreateFileUser", "the file system must be STREAMFILE_BUFFER");
    if (flags != 0)
        return Refuse("BASS_StreamCreateFileUser", "flags must be 0");
    if (procs == nullptr || procs->close == nullptr || procs->length == nullptr || procs->read == nullptr ||
        procs->seek == nullptr)
        return Refuse("BASS_StreamCreateFileUser", "every file procedure is needed");
    return Library::Instance().CreateStream(*procs, user);
}

BOOL BASS_StreamFree(HSTREAM handle)
{
    return Library::Instance().FreeStream(handle);
}

BOOL BASS_ChannelPlay(DWORD handle, BOOL restart)
{
    return Library::Instance().Play(handle, restart != FALSE);
}

BOOL BASS_ChannelStop(DWORD handle)
{
    return Library::Instance().Stop(handle);
}

DWORD BASS_ChannelIsActive(DWORD handle)
{
    return Library::Instance().IsActive(handle);
}

BOOL BASS_ChannelSetAttribute(DWORD handle, DWORD attrib, float value)
{
    if (!IsVolumeAttribute("BASS_ChannelSetAttribute", attrib, value))
        return FALSE;
    return Library::Instance().SetVolume(handle, value);
}

BOOL BASS_ChannelSlideAttribute(DWORD handle, DWORD attrib, float value, DWORD time)
{
    if (!IsVolumeAttribute("BASS_ChannelSlideAttribute", attrib, value))
        return FALSE;
    return Library::Instance().SlideVolume(handle, value, time);
}

HSYNC BASS_ChannelSetSync(DWORD handle, DWORD type, QWORD /*param*/, SYNCPROC* proc, void* user)
{
    const DWORD kind = type & ~BASS_SYNC_MIXTIME;
    if (kind != BASS_SYNC_END && kind != BASS_SYNC_SLIDE)
        return Refuse("BASS_ChannelSetSync", "no sync type " + std::to_string(type));
    if (proc == nullptr)
        return Refuse("BASS_ChannelSetSync", "no procedure");
    return Library::Instance().SetSync(handle, kind, proc, user);
}

BOOL BASS_ChannelRemoveSync(DWORD handle, HSYNC sync)
{
    return Library::Instance().RemoveSync(handle, sync);
}

} // namespace bass
