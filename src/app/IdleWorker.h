#pragma once

#include <atomic>

#include "kit/thread/UThread.h"

namespace orb {

/// A worker thread of the manager. Its body is empty; the flags are how a body and the main thread would talk.
class IdleWorker : public UThread {
public:
    IdleWorker() { autoDelete = false; }
    ~IdleWorker() override { Close(); }

    void _init() {
        stopped = false;
        noticeFound = false;
        running = true;
    }
    void _stop() {
        running = false;
        stopped = true;
    }
    bool restart() {
        Close();
        _init();
        return StartThread();
    }

    std::atomic<bool> stopped = false;
    std::atomic<bool> noticeFound = false;
};

using VTPauseThread = IdleWorker;
using VTStartThread = IdleWorker;

}  // namespace orb
