#include "engine/PictureDecoder.h"

#include <SDL_image.h>

namespace engine {

PictureDecoder::PictureDecoder() {
    // SDL_image sets its decoders up on first use: here, on the game's thread, rather than on the decoding one.
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
}

PictureDecoder::~PictureDecoder() = default;

std::future<std::optional<Bitmap>> PictureDecoder::decode(std::string file) {
    std::packaged_task<std::optional<Bitmap>()> task([file = std::move(file)] { return Bitmap::load(file); });
    auto decoded = task.get_future();
    const std::scoped_lock lock(m_mutex);
    m_queue.push_back(std::move(task));
    if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    m_wake.notify_one();
    return decoded;
}

std::optional<Bitmap> PictureDecoder::await(std::future<std::optional<Bitmap>>& decoding) {
    while (decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        std::unique_lock lock(m_mutex);
        if (m_queue.empty()) break;
        auto task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task();
    }
    return decoding.get();
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_wake.wait(lock, stop, [this] { return !m_queue.empty(); })) {
        auto task = std::move(m_queue.front());
        m_queue.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
    // A failed decoding leaves its message in storage of this thread's own, which only SDL's own threads free.
    SDL_TLSCleanup();
}

} // namespace engine
