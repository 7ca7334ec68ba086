#pragma once

#include "platform/AnalyticsSdk.h"

#include <string>
#include <vector>

namespace testing_support {

// An analytics SDK that keeps what it is told, and completes its set-up only when the test says so (from
// whatever thread the test calls Complete on).
class RecordingAnalyticsSdk : public klondike::AnalyticsSdk {
public:
    struct Record {
        std::string user;
        std::string name;
        std::vector<klondike::AnalyticsParameter> parameters;
    };

    // What the test can still see after the backend took the SDK over.
    struct Journal {
        int checks = 0;
        Completion completion;
        std::string user;
        std::vector<Record> events;

        std::vector<std::string> Names() const
        {
            std::vector<std::string> names;
            for (const Record& event : events)
                names.push_back(event.name);
            return names;
        }
        void Complete(klondike::AnalyticsDependencyStatus status) const { completion(status); }
    };

    explicit RecordingAnalyticsSdk(Journal& journal) : journal(journal) {}

    void CheckAndFixDependencies(Completion onComplete) override
    {
        ++journal.checks;
        journal.completion = std::move(onComplete);
    }
    const klondike::AnalyticsApp& DefaultApp() const override { return app; }
    void SetUserId(std::string userId) override { journal.user = std::move(userId); }
    void LogEvent(std::string_view name, const std::vector<klondike::AnalyticsParameter>& parameters) override
    {
        journal.events.push_back({journal.user, std::string(name), parameters});
    }

private:
    Journal& journal;
    klondike::AnalyticsApp app{"recording"};
};

} // namespace testing_support
