/*
 * Runs GET requests side by side on one curl multi handle. get() creates a Transfer, which adds
 * its easy handle to the multi handle, and files it in m_transfers under that easy handle. poll()
 * moves the bytes, takes each finished Transfer out of the map and lets it call back.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include "base/Failure.h"
#include "base/Guarded.h"
#include "base/Url.h"

namespace platform {
namespace {

constexpr std::size_t kMaxBody = 256 << 20;
constexpr long kMaxRedirects = 5;

// The item size that curl passes is 1, so count is in bytes. Returning less than count makes curl
// abort the transfer, so a body that grows past kMaxBody ends as a failure.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBody) return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, const std::string& address, long patience, Callback callback)
        : m_multi(multi),
          m_easy(curl_easy_init()),
          m_name(base::withoutQuery(address)),
          m_callback(std::move(callback)) {
        if (!m_easy) throw base::Failure("cannot start an HTTP request");
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        set(CURLOPT_CONNECTTIMEOUT, patience);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, patience);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // or giving up would wait for a name lookup that hangs
        set(CURLOPT_WRITEFUNCTION, appendToBody);
        set(CURLOPT_WRITEDATA, &m_body);
        curl_multi_add_handle(m_multi, m_easy);
    }
    // curl holds the address of m_body, so a Transfer must stay where it was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
    }

    CURL* handle() const { return m_easy; }

    void finish(CURLcode result, const base::Log& log) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the first digit: 204 gives 2 and succeeds, 404 gives 4 and fails
        // but keeps its body as the error page. A transfer that broke off loses its partial body
        // below.
        const bool success = result == CURLE_OK && status / 100 == 2;
        if (result != CURLE_OK) {
            m_body.clear();
            log.warning("GET {} failed: {}", m_name, curl_easy_strerror(result));
        } else if (!success) {
            log.warning("GET {} failed: status {}", m_name, status);
        }
        base::guarded(log, m_callback, success, m_body);
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(m_easy, option, value);
    }

    CURLM* m_multi;
    CURL* m_easy;
    std::string m_name;
    Callback m_callback;
    std::string m_body;
};

CurlHttp::CurlHttp(const base::Log& log, std::chrono::seconds patience) : m_log(log), m_patience(patience) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Drops unfinished transfers without running their callbacks. This comes first because their
    // destructor still uses the multi handle.
    m_transfers.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

void CurlHttp::get(const std::string& address, Callback callback) {
    auto transfer = std::make_unique<Transfer>(m_multi, address, m_patience.count(), std::move(callback));
    const Handle handle = transfer->handle();
    m_transfers[handle] = std::move(transfer);
}

void CurlHttp::poll() {
    if (m_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* done = curl_multi_info_read(m_multi, &count)) {
        // Out of the map before the callback runs, so the callback may call get(). The extracted
        // node keeps the Transfer alive until the end of this statement; only then is the handle
        // removed, after which curl no longer guarantees what done points to.
        m_transfers.extract(done->easy_handle).mapped()->finish(done->data.result, m_log);
    }
}

} // namespace platform
