#include "backends/sdl/SdlAudioDevice.h"

#include "engine/util/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace backends {

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int MixerVolume(float volume, bool muted) {
    return muted ? 0
                 : static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SdlAudioDevice::SdlAudioDevice(Clock clock) : clock_(clock ? std::move(clock) : SteadySeconds) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [clip, loaded] : chunks_)
            Mix_FreeChunk(loaded->chunk);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open(engine::Log& log) {
    log_ = &log;
    if (open_) return true;
    if (!started_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("no sound: cannot start SDL audio: ") + SDL_GetError());
        Fail();
        return false;
    }
    started_ = true; // once, however often a failed open is tried again
    // Every clip is mono: a mono output plays them as they are, without a stereo copy of each
    // (11 MB for the music); a device that has no mono output gives the nearest it has.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        // SDL audio stays started until the device goes: stopping it waits for SDL's watch
        // for new devices, up to a tenth of a second, which would hold up the first frame.
        log.Warning(std::string("no sound: cannot open an audio device: ") + Mix_GetError());
        Fail();
        return false;
    }
    Uint16 format = AUDIO_S16SYS;
    Mix_QuerySpec(&outputRate_, &format, &outputChannels_);
    outputFormat_ = format;
    Mix_AllocateChannels(0);
    open_ = true;
    failed_ = false;
    // What was played before the device opened starts now (in Update), its clips made first.
    for (const Pending& p : pending_)
        p.clip->Prepare();
    return true;
}

void SdlAudioDevice::Fail() {
    failed_ = true;
    pending_.clear();
}

void SdlAudioDevice::ReleaseUnusedChunks() {
    // Clips that nothing but this cache holds any more (their sources are gone, as after a
    // restart) go once they have finished sounding.
    std::erase_if(chunks_, [this](const auto& entry) {
        const Loaded& loaded = *entry.second;
        if (loaded.clip.use_count() > 1) return false;
        for (int c = 0; c < ChannelCount(); ++c)
            if (Mix_Playing(c) && Mix_GetChunk(c) == loaded.chunk) return false;
        Mix_FreeChunk(loaded.chunk);
        return true;
    });
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const engine::AudioClipRef& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second->chunk;
    const std::vector<int16_t>& samples = clip->Samples();
    if (samples.empty()) return nullptr;
    ReleaseUnusedChunks();
    if (clip->sampleRate <= 0) {
        log_->Warning("cannot play the sound '" + clip->name + "': its sample rate is " +
                      std::to_string(clip->sampleRate));
        return nullptr;
    }
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, clip->sampleRate, outputFormat_,
                          static_cast<Uint8>(outputChannels_), outputRate_) < 0) {
        log_->Warning("cannot play the sound '" + clip->name + "': " + SDL_GetError());
        return nullptr;
    }
    auto loaded = std::make_unique<Loaded>();
    loaded->clip = clip;
    const size_t bytes = samples.size() * sizeof(int16_t);
    // The chunk reads the samples where they lie, the clip's own when the output takes them
    // as they are; they live as long as the chunk.
    auto* playing = reinterpret_cast<const Uint8*>(samples.data());
    int length = static_cast<int>(bytes);
    if (convert.needed) {
        loaded->data.resize(bytes * static_cast<size_t>(std::max(1, convert.len_mult)));
        std::memcpy(loaded->data.data(), samples.data(), bytes);
        convert.buf = loaded->data.data();
        convert.len = length;
        if (SDL_ConvertAudio(&convert) != 0) {
            log_->Warning("cannot play the sound '" + clip->name + "': " + SDL_GetError());
            return nullptr;
        }
        length = convert.len_cvt;
        loaded->data.resize(static_cast<size_t>(length));
        playing = loaded->data.data();
    }
    // The mixer only reads the samples it is given.
    loaded->chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(playing), static_cast<Uint32>(length));
    if (!loaded->chunk) {
        log_->Warning("cannot play the sound '" + clip->name + "': " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = loaded->chunk;
    chunks_[clip.get()] = std::move(loaded);
    return chunk;
}

int SdlAudioDevice::ChannelFor(int sourceId) {
    if (auto it = channels_.find(sourceId); it != channels_.end()) return it->second;
    // Sources come and go with their objects; a channel whose source is silent is free.
    int channel = -1;
    for (int c = 0; c < ChannelCount() && channel < 0; ++c) {
        const int owner = channelOwners_[static_cast<size_t>(c)];
        const bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                         [owner](const Pending& p) { return p.sourceId == owner; });
        // A channel left by its source may still be fading out what was cut off.
        const bool silent = !Mix_Playing(c) && !Mix_Paused(c);
        if (silent && (owner < 0 || !waiting)) channel = c;
    }
    if (channel < 0) {
        channel = ChannelCount();
        channelOwners_.push_back(-1);
        Mix_AllocateChannels(ChannelCount());
    }
    if (const int previous = channelOwners_[static_cast<size_t>(channel)]; previous >= 0)
        channels_.erase(previous);
    channelOwners_[static_cast<size_t>(channel)] = sourceId;
    channels_[sourceId] = channel;
    return channel;
}

void SdlAudioDevice::Start(int sourceId, const engine::AudioClipRef& clip, float volume, bool muted,
                           bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    const int channel = ChannelFor(sourceId);
    Mix_Volume(channel, MixerVolume(volume, muted));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
        log_->Warning("cannot play the sound '" + clip->name + "': " + Mix_GetError());
    else if (paused_)
        Mix_Pause(channel);
}

void SdlAudioDevice::Play(int sourceId, const engine::AudioClipRef& clip, double delay,
                          float volume, bool muted, bool loop) {
    if (failed_) return;
    CutOff(sourceId);
    if (!clip) return;
    // A clip still being made waits in the queue like a delayed one and starts once made; so
    // does one played before the device opens, whose making waits for the device.
    if (open_) clip->Prepare();
    if (!open_ || delay > 0 || !clip->Ready()) {
        const double from = paused_ ? pausedAt_ : Now();
        pending_.push_back({sourceId, clip, from + delay, volume, muted, loop});
        return;
    }
    Start(sourceId, clip, volume, muted, loop);
}

void SdlAudioDevice::CutOff(int sourceId) {
    std::erase_if(pending_, [sourceId](const Pending& p) { return p.sourceId == sourceId; });
    auto it = channels_.find(sourceId);
    if (!open_ || it == channels_.end() || !Mix_Playing(it->second)) return;
    // A sound halted mid-wave clicks: it fades on its channel, which the source leaves for
    // another, and is handed on once silent.
    Mix_FadeOutChannel(it->second, kCutOffFadeMs);
    channelOwners_[static_cast<size_t>(it->second)] = -1;
    channels_.erase(it);
}

void SdlAudioDevice::Stop(int sourceId) {
    std::erase_if(pending_, [sourceId](const Pending& p) { return p.sourceId == sourceId; });
    if (!open_) return;
    if (auto it = channels_.find(sourceId); it != channels_.end()) Mix_HaltChannel(it->second);
}

void SdlAudioDevice::SetVolume(int sourceId, float volume, bool muted) {
    for (Pending& p : pending_)
        if (p.sourceId == sourceId) p.volume = volume, p.muted = muted;
    if (!open_) return;
    if (auto it = channels_.find(sourceId); it != channels_.end())
        Mix_Volume(it->second, MixerVolume(volume, muted));
}

void SdlAudioDevice::Update() {
    if (!open_ || paused_ || pending_.empty()) return;
    const double now = Now();
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.due > now || !p.clip->Ready()) return false;
        due.push_back(p);
        return true;
    });
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (const Pending& p : due)
        Start(p.sourceId, p.clip, p.volume, p.muted, p.loop);
}

std::optional<double> SdlAudioDevice::NextStartIn() const {
    if (!open_ || paused_ || pending_.empty()) return std::nullopt;
    // A clip still being made is looked at again after a short while, not in a busy loop.
    constexpr double kMakingPoll = 0.02;
    const double now = Now();
    double next = std::numeric_limits<double>::infinity();
    for (const Pending& p : pending_)
        next = std::min(next, p.clip->Ready() ? p.due : std::max(p.due, now + kMakingPoll));
    return std::max(0.0, next - now);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (failed_ || paused == paused_) return;
    paused_ = paused;
    if (paused) {
        pausedAt_ = Now();
        if (open_) Mix_Pause(-1);
        return;
    }
    const double held = Now() - pausedAt_;
    for (Pending& p : pending_)
        p.due += held;
    if (open_) Mix_Resume(-1);
}

bool SdlAudioDevice::IsSounding(int sourceId) const {
    if (!open_) return false;
    auto it = channels_.find(sourceId);
    return it != channels_.end() && Mix_Playing(it->second) && !Mix_Paused(it->second);
}

} // namespace backends
