/*
 * Checks that a service setting comes from data/services.yaml until an environment variable is set
 * for it.
 */
#include "platform/services/service_settings.h"

#include <cstdlib>

#include "support/game_test.h"

using ServiceSettingsTest = GameTest;

TEST_F(ServiceSettingsTest, EnvironmentOverridesTheFile) {
    WriteAsset("data/services.yaml", "probeServerUrl: https://file.test\n");
    EXPECT_EQ(ServiceSettings::Get("probeServerUrl"), "https://file.test");
    for (const char* value : {"https://environment.test", ""}) {
        setenv("VELTRANE_PROBE_SERVER_URL", value, 1);
        EXPECT_EQ(ServiceSettings::Get("probeServerUrl"), value);
    }
    // A name found nowhere throws rather than coming back as a value.
    EXPECT_THROW(ServiceSettings::Get("misspelt"), ContentError);
}
