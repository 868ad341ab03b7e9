#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/platform/Runtime.h"
#include "support/TemporaryFolder.h"

/// A fresh, seeded runtime on virtual time. A failure or content error that the test did not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another, on `dataFolder` when there is one.
    void Restart(const std::filesystem::path& dataFolder = {});

    void StepFrames(int count = 1);
    void StepSeconds(double seconds);
    /// False when the condition is still not met after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Instantiates a template given as text.
    static Ref<Node> Build(std::string_view xml, Node* parent = nullptr);

    /// The failures and content errors reported so far, which are then no longer held against the test.
    std::vector<std::string> TakeFailures();

    double frameSeconds = 0.01;
    /// Every other line of the log.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> failures;
    std::unique_ptr<Runtime> runtime;
};
