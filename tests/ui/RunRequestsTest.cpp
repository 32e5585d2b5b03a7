// The calls of a run to the window: served from the window's event loop, in order, one at a
// time, held while the window asks, and never left waiting once cancelled.
#include "ui/RunRequests.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

using verzano::ui::RunRequests;

namespace {

// Handles the window's events until `done`, waking for each.
template <typename Done>
void HandleEventsUntil(Done done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

TEST(RunRequests, ServesFromTheEventLoopInOrderAndNeverInsideACallBeingServed) {
    RunRequests requests;
    std::string served;
    requests.Post([&] { served += 'a'; });
    requests.Post([&] { served += 'b'; });
    EXPECT_EQ(served, "") << "served before the event loop came round";
    HandleEventsUntil([&] { return served.size() == 2; });
    EXPECT_EQ(served, "ab");

    // A call whose dialog runs an event loop: what comes meanwhile waits until it has returned.
    requests.Post([&] {
        served += 'c';
        requests.Post([&] { served += 'e'; });
        QCoreApplication::processEvents();
        served += 'C';
    });
    requests.Post([&] { served += 'd'; });
    HandleEventsUntil([&] { return served.size() == 6; });
    EXPECT_EQ(served, "abcCde");
}

TEST(RunRequests, WhatComesWhileHeldWaitsUntilTheReleaseAndTheEventLoop) {
    RunRequests requests;
    std::string served;
    requests.Hold();
    requests.Post([&] { served += 'a'; });
    QCoreApplication::processEvents();  // the loop of the window's own question
    EXPECT_EQ(served, "");
    requests.Release();
    EXPECT_EQ(served, "");
    HandleEventsUntil([&] { return !served.empty(); });
    EXPECT_EQ(served, "a");
}

TEST(RunRequests, ACallWaitsForItsAnswerOrItsCancelAndCarriesWhatItThrew) {
    RunRequests requests;
    bool served = false;
    std::string thrown;
    std::thread run([&] {
        try {
            requests.Call([&] {
                served = true;
                throw std::runtime_error("no folder");
            });
        } catch (const std::runtime_error& error) {
            thrown = error.what();
        }
    });
    HandleEventsUntil([&] { return served; });
    run.join();
    EXPECT_EQ(thrown, "no folder");

    // Cancelled while held: the call waiting and every later one return unserved, and posted
    // calls are dropped.
    requests.Hold();
    std::atomic<int> returned = 0;
    std::string unserved;
    std::thread waiting([&] {
        requests.Call([&] { unserved += 'a'; });
        ++returned;
        requests.Call([&] { unserved += 'b'; });
        ++returned;
    });
    requests.Cancel();
    waiting.join();
    EXPECT_EQ(returned, 2);
    requests.Post([&] { unserved += 'c'; });
    requests.Release();
    QCoreApplication::processEvents();
    EXPECT_EQ(unserved, "");
}
