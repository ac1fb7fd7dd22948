#pragma once

#include "engine/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

/// Decodes picture files in the order asked, on a thread of its own that only reads and decodes them. One thread
/// keeps the memory that decoding needs in one place, where the next picture finds it again. Whoever waits for a
/// picture decodes those still queued meanwhile, so that the pictures of one frame decode side by side.
class PictureDecoder {
public:
    PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Empty when the file cannot be decoded.
    std::future<std::optional<Bitmap>> decode(std::string file);
    /// What `decoding` gives once it is done.
    std::optional<Bitmap> await(std::future<std::optional<Bitmap>>& decoding);

private:
    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::packaged_task<std::optional<Bitmap>()>> m_queue;
    std::jthread m_thread; // started with the first file
};

} // namespace engine
