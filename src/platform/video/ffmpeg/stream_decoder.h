#pragma once

#include "platform/video/codecs.h"
#include "platform/video/ffmpeg/stream.h"

namespace vek::video {

/// What the decoders of sound and of pictures share.
template <class Interface> class StreamDecoder : public Interface {
public:
    explicit StreamDecoder(std::unique_ptr<Stream> stream) : stream_(std::move(stream)) {}

    double duration() const override { return stream_->duration(); }
    void cancel() override { stream_->cancel(); }

protected:
    Stream& stream() { return *stream_; }

private:
    std::unique_ptr<Stream> stream_;
};

// Both give null for a stream that is null or of no use.
std::unique_ptr<SoundDecoder> makeSoundDecoder(std::unique_ptr<Stream> stream);
std::unique_ptr<PictureDecoder> makePictureDecoder(std::unique_ptr<Stream> stream);

} // namespace vek::video
