#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// One HTTP transfer, which runs between frames and never holds one up. Letting go of it aborts it.
class WebRequest {
public:
    struct Options {
        std::string url;
        /// Posted as it is. Without one the request is a GET.
        std::optional<std::string> body;
        /// 0 for none.
        int timeoutSeconds = 0;
    };

    explicit WebRequest(Options options);
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    /// One that has ended before it began.
    static WebRequest Refused(std::string error);
    /// Lets it run to its end with nobody looking.
    void Detach() &&;

    bool IsDone() const;
    /// Empty unless the network failed, time ran out or the status was 400 or above. It never holds the address.
    const std::string& Error() const;
    const std::string& Reply() const;

    /// Percent-encodes a value for a query.
    static std::string Escape(std::string_view value);

    /// For the frame loop.
    static void AdvanceAll();

    struct Transfer;

private:
    WebRequest();

    std::unique_ptr<Transfer> transfer;
};

}  // namespace Engine
