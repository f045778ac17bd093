#include "platform/alsa_speaker.h"

#include <alsa/asoundlib.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {
constexpr unsigned kRate = 44100;
constexpr int kChunkFrames = 441;  // 10 ms

// ALSA prints its complaints to stderr, which would garble the screen.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

// ALSA opens its devices and plugin files without close-on-exec, so a DOS
// command would inherit them. Everything of ours already has the flag; what
// lacks it beyond the terminal's three is ALSA's.
void markInheritedDescriptors() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (!dir) return;
  const int own = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    char* end = nullptr;
    const long value = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || value <= STDERR_FILENO) continue;
    const int fd = static_cast<int>(value);
    if (fd == own) continue;
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0 && !(flags & FD_CLOEXEC)) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
  ::closedir(dir);
}
}  // namespace

AlsaSpeaker::~AlsaSpeaker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    hertz_ = 0;
  }
  wake_.notify_all();
  if (player_.joinable()) player_.join();
  if (pcm_) snd_pcm_close(static_cast<snd_pcm_t*>(pcm_));
}

bool AlsaSpeaker::ensureDevice() {
  if (tried_) return pcm_ != nullptr;
  tried_ = true;
  snd_lib_error_set_handler(quietAlsa);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
  // Setting the parameters may open more (a file plugin opens its file then).
  const bool usable = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                                         1, kRate, 1, 50000) >= 0;
  markInheritedDescriptors();
  if (!usable) {
    snd_pcm_close(pcm);
    return false;
  }
  pcm_ = pcm;
  player_ = std::thread([this] { play(); });
  return true;
}

void AlsaSpeaker::Sound(int hertz) {
  {
    std::lock_guard lock(mutex_);
    if (!ensureDevice()) return;
    hertz_ = hertz;
  }
  wake_.notify_all();
}

void AlsaSpeaker::NoSound() {
  std::lock_guard lock(mutex_);
  hertz_ = 0;
}

void AlsaSpeaker::play() {
  auto* pcm = static_cast<snd_pcm_t*>(pcm_);
  std::vector<int16_t> chunk(kChunkFrames);
  double phase = 0;
  for (;;) {
    int hertz;
    {
      std::unique_lock lock(mutex_);
      if (hertz_ == 0) {
        snd_pcm_drop(pcm);
        snd_pcm_prepare(pcm);
        wake_.wait(lock, [this] { return stop_ || hertz_ != 0; });
      }
      if (stop_) return;
      hertz = hertz_;
    }
    double step = static_cast<double>(hertz) / kRate;
    for (auto& sample : chunk) {
      sample = phase < 0.5 ? 6000 : -6000;
      phase += step;
      if (phase >= 1.0) phase -= 1.0;
    }
    snd_pcm_sframes_t n = snd_pcm_writei(pcm, chunk.data(), chunk.size());
    if (n < 0) snd_pcm_recover(pcm, static_cast<int>(n), 1);
  }
}

}  // namespace platform
