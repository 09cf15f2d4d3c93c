#pragma once

#include "platform/scripting.h"

/// The text keys for one level at one difficulty.
struct LevelHintSet {
    void Describe(Schema& schema);

    std::string firstText;
    std::string secondText;
    /// From the third attempt on: after a failure, and after a win.
    List<std::string> flaggedTexts;
    List<std::string> clearedTexts;
};

struct LevelHintEntry {
    void Describe(Schema& schema) { schema.Field("sets", sets); }

    /// By difficulty.
    List<LevelHintSet> sets;
};

/// Picks advice for the selected level by how often the player has failed it.
class LevelHintSelector : public Script {
public:
    static inline Ref<LevelHintSelector> Instance;

    // These concern the selected level, whatever the difficulty.
    static int GetAttempts();
    static void SetAttempts(int attempts);
    /// 1 when the last run was lost or abandoned.
    static int GetLastResultFlag();
    static void SetLastResultFlag(int flag);

    void Describe(Schema& schema) override { schema.Field("levels", levels); }
    /// In the player's language; empty when there is none.
    std::string GetHintText() const;
    void CountAttempt();
    void ClearLastResultFlag() { SetLastResultFlag(0); }

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;

private:
    /// By level number.
    List<LevelHintEntry> levels;
};
