#include "Tools/DataGen/OggWriter.h"

#include "Tools/DataGen/AudioBuffer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace datagen
{

namespace
{

constexpr int kSerial = 0x7A3B; // any fixed number: the files must not change from run to run
constexpr int kBlock = 1024;

/// The encoder's state, released in reverse order of set-up.
struct Encoder
{
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool dspReady = false;
    bool streamReady = false;

    Encoder() { vorbis_info_init(&info); }
    ~Encoder()
    {
        if (streamReady)
            ogg_stream_clear(&stream);
        if (dspReady)
        {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// Appends every page the stream has ready (all of them when flush is set).
    void Drain(std::string& out, bool flush)
    {
        ogg_page page;
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0)
        {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    }

    /// Turns what the analysis has ready into packets and pages.
    void Analyse(std::string& out)
    {
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
            {
                ogg_stream_packetin(&stream, &packet);
                Drain(out, false);
            }
        }
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

OggWriter::OggWriter(float quality) : mQuality(quality)
{
}

// ---------------------------------------------------------------------------------------------
// Public operations

std::string OggWriter::Encode(const AudioBuffer& buffer) const
{
    Encoder encoder;
    if (vorbis_encode_init_vbr(&encoder.info, buffer.Channels(), AudioBuffer::kRate, mQuality) != 0)
        return {};
    vorbis_comment_init(&encoder.comment);
    if (vorbis_analysis_init(&encoder.dsp, &encoder.info) != 0)
        return {};
    vorbis_block_init(&encoder.dsp, &encoder.block);
    encoder.dspReady = true;
    ogg_stream_init(&encoder.stream, kSerial);
    encoder.streamReady = true;

    std::string out;
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &comment, &code);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &comment);
    ogg_stream_packetin(&encoder.stream, &code);
    encoder.Drain(out, true); // the audio starts on a page of its own

    const std::vector<float>& samples = buffer.Samples();
    const std::size_t frames = buffer.Frames();
    const int channels = buffer.Channels();
    for (std::size_t start = 0; start < frames; start += kBlock)
    {
        const int count = static_cast<int>(std::min<std::size_t>(kBlock, frames - start));
        float** input = vorbis_analysis_buffer(&encoder.dsp, count);
        for (int i = 0; i < count; ++i)
        {
            for (int c = 0; c < channels; ++c)
                input[c][i] =
                    std::clamp(samples[(start + static_cast<std::size_t>(i)) * static_cast<std::size_t>(channels) +
                                       static_cast<std::size_t>(c)],
                               -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&encoder.dsp, count);
        encoder.Analyse(out);
    }
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.Analyse(out);
    encoder.Drain(out, true);
    return out;
}

} // namespace datagen
