#pragma once

#include "platform/scripting.h"

/// Tells every shader which way its object's back faces, as the global vector `glintDirection`. The sea's glints
/// come from there.
class LightDirectionPublisher : public Script {
public:
    static constexpr std::string_view property = "glintDirection";

    void Describe(Schema& /*schema*/) override {}
    void OnDrawGizmos() override;

protected:
    void OnEnable() override { Publish(); }
    void Update() override { Publish(); }

private:
    void Publish() const;
};

/// Tells every shader which way its object's back faces, as the global vector `rimDirection`, and switches the
/// keyword `RIM_DIRECTION` that makes lit models catch their rim light from there.
class KeywordLightPublisher : public Script {
public:
    static constexpr std::string_view property = "rimDirection";
    static constexpr std::string_view keyword = "RIM_DIRECTION";

    void Describe(Schema& schema) override;
    void OnDrawGizmos() override;

    bool keywordOn = false;

protected:
    void OnEnable() override { Publish(); }
    void Update() override { Publish(); }

private:
    void Publish() const;
};
