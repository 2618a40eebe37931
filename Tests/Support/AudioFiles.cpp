#include "Tests/Support/AudioFiles.h"

#include "Tests/Support/Bytes.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

namespace test
{

namespace
{

constexpr int kEncodeBlock = 1024;
constexpr float kVorbisQuality = 0.6f;

void AppendPages(ogg_stream_state& stream, std::string& out, bool flush)
{
    ogg_page page;
    while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) != 0)
    {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
}

/// Hands the encoder's finished blocks to the Ogg stream and appends the full pages.
void DrainEncoder(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::string& out)
{
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1)
    {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
        {
            ogg_stream_packetin(&stream, &packet);
            AppendPages(stream, out, false);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public operations

std::vector<std::int16_t> SineFrames(int frames, int channels, int frequency, double hertz, double amplitude)
{
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(frames * channels));
    for (int frame = 0; frame < frames; ++frame)
    {
        const double value = amplitude * std::sin(2.0 * std::numbers::pi * hertz * frame / frequency);
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(static_cast<std::int16_t>(std::lround(value * 32767.0)));
    }
    return samples;
}

std::string WavBytes(const std::vector<std::int16_t>& samples, int channels, int frequency)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    const auto blockAlign = static_cast<std::uint16_t>(channels * 2);
    std::string bytes = "RIFF" + U32(36 + dataSize) + "WAVE";
    bytes += "fmt " + U32(16) + U16(1) + U16(static_cast<std::uint16_t>(channels)) +
             U32(static_cast<std::uint32_t>(frequency)) + U32(static_cast<std::uint32_t>(frequency) * blockAlign) +
             U16(blockAlign) + U16(16);
    bytes += "data" + U32(dataSize);
    for (const std::int16_t sample : samples)
        bytes += U16(static_cast<std::uint16_t>(sample));
    return bytes;
}

std::string OggVorbisBytes(const std::vector<std::int16_t>& samples, int channels, int frequency)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, frequency, kVorbisQuality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    AppendPages(stream, out, true);

    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t start = 0; start < frames; start += kEncodeBlock)
    {
        const std::size_t count = std::min<std::size_t>(kEncodeBlock, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t frame = 0; frame < count; ++frame)
        {
            for (int channel = 0; channel < channels; ++channel)
                buffer[channel][frame] =
                    samples[(start + frame) * static_cast<std::size_t>(channels) + channel] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        DrainEncoder(dsp, block, stream, out);
    }
    vorbis_analysis_wrote(&dsp, 0);
    DrainEncoder(dsp, block, stream, out);
    AppendPages(stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace test
