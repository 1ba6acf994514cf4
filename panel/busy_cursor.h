#pragma once

namespace tessadrive {

// The busy cursor over the application's windows for as long as it lives. A handler that may
// block (an Open over Bluetooth takes seconds) runs under one; it ends before any error report,
// since unwinding destroys it before the report's catch runs.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace tessadrive
