#include "backends/sdl/pngfile.h"

#include "engine/storage/files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace backends {

namespace {
// An SDL stream that writes into a string, so the encoder's output can go through
// WriteFileAtomically.
struct MemorySink {
    std::string bytes;
    size_t position = 0;
};

MemorySink& SinkOf(SDL_RWops* stream) {
    return *static_cast<MemorySink*>(stream->hidden.unknown.data1);
}

Sint64 SinkSize(SDL_RWops* stream) { return static_cast<Sint64>(SinkOf(stream).bytes.size()); }

Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    MemorySink& sink = SinkOf(stream);
    Sint64 base = 0;
    if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(sink.position);
    if (whence == RW_SEEK_END) base = static_cast<Sint64>(sink.bytes.size());
    const Sint64 target = base + offset;
    if (target < 0) return SDL_SetError("seek before the start of a picture");
    sink.position = static_cast<size_t>(target);
    return target;
}

size_t SinkRead(SDL_RWops* stream, void* out, size_t size, size_t count) {
    MemorySink& sink = SinkOf(stream);
    if (size == 0 || sink.position >= sink.bytes.size()) return 0;
    const size_t items = std::min(count, (sink.bytes.size() - sink.position) / size);
    std::memcpy(out, sink.bytes.data() + sink.position, items * size);
    sink.position += items * size;
    return items;
}

size_t SinkWrite(SDL_RWops* stream, const void* in, size_t size, size_t count) {
    MemorySink& sink = SinkOf(stream);
    const size_t length = size * count;
    if (sink.bytes.size() < sink.position + length) sink.bytes.resize(sink.position + length);
    std::memcpy(sink.bytes.data() + sink.position, in, length);
    sink.position += length;
    return count;
}

int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}
} // namespace

bool SavePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (!engine::MayReplace(path, &error)) return false;
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    if (!opaque) {
        error = SDL_GetError();
        return false;
    }
    MemorySink sink;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        SDL_FreeSurface(opaque);
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->hidden.unknown.data1 = &sink;
    const int encoded = IMG_SavePNG_RW(opaque, stream, 1);
    SDL_FreeSurface(opaque);
    if (encoded != 0) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    return engine::WriteFileAtomically(path, sink.bytes, &error);
}

} // namespace backends
