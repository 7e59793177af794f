#include "support/media_files.h"

#include "base/text.h"
#include "support/process.h"

namespace vek::test {

std::string WavFormat::record() const {
    const uint16_t frameSize = channels * bits / 8;
    return packed(tag, channels, rate, rate * frameSize, frameSize, bits);
}

std::string riffChunk(std::string_view id, std::string_view contents) {
    return std::string(id) + packed(uint32_t(contents.size())) + std::string(contents) +
           std::string(contents.size() % 2, '\0');
}

std::string riffWave(std::string_view chunks) {
    return riffChunk("RIFF", "WAVE" + std::string(chunks));
}

std::string wavFile(const std::vector<int16_t>& samples, WavFormat format) {
    return riffWave(riffChunk("fmt ", format.record()) + riffChunk("data", asText(bytesOf(samples))));
}

std::string encoded(const std::string& graph, const std::string& extension, std::vector<std::string> options) {
    const TemporaryFolder folder;
    options.insert(options.begin(), {"ffmpeg", "-loglevel", "error", "-filter_complex", graph});
    options.push_back(folder.path("file." + extension));
    EXPECT_TRUE(Process(options).finish().succeeded());
    return contentsOf(options.back());
}

std::string fourColours(int width, int height) {
    return format("nullsrc=size=%dx%d:rate=10,format=gbrp,geq=r='255*eq(lt(X,W/2),lt(Y,H/2))':g='255*gte(X,W/2)':"
                  "b='255*gte(Y,H/2)':interpolation=nearest,loop=-1:1,setpts=N",
                  width, height);
}

} // namespace vek::test
