/*
 * Shows one of two subjects in the same screen: a newer version, or a message from the server when
 * there is no update to announce. Open picks the subject from the version checker, and Present
 * records it with a version number and switches the panels. Close uses that record to store the
 * version and clear the matching flag, then resets it. The server's message is broken into lines
 * before it is shown, and its buttons appear only after a delay.
 */
#include "screens/popups/update_notice_screen.h"

#include "foundation/localization/localization.h"
#include "foundation/localization/localized_text.h"
#include "foundation/web/version_checker.h"
#include "online/device/native_utils.h"
#include "platform/services/service_settings.h"
#include "platform/text/text_mesh.h"
#include "ui/ui_manager.h"

VELTRANE_COMPONENT(UpdateNoticeScreen);

namespace {

/// In the width of a narrow character. A wide one counts twice.
constexpr int messageLineWidth = 44;

// A line of 22 wide characters measures 44 and just fits, and one more makes it 46. Wide and
// narrow characters may be mixed.
int WidthOf(std::u32string_view characters) {
    // From the CJK radicals on, characters are about twice as wide as Latin ones.
    return static_cast<int>(std::ranges::count_if(characters, [](char32_t c) { return c < 0x2E80; })) +
           2 * static_cast<int>(std::ranges::count_if(characters, [](char32_t c) { return c >= 0x2E80; }));
}

/// The server's message comes as one line, and the text never wraps by itself: breaks it at spaces where it can.
std::string BreakIntoLines(std::string_view message) {
    std::u32string lines;
    // Holds the line being built. Finished lines move to the other string together with their line
    // break.
    std::u32string line;
    for (const char32_t character : Text::ToCharacters(message)) {
        // Breaks already in the message are kept, and measuring starts afresh after them.
        if (character == U'\n') {
            lines += line + U'\n';
            line.clear();
            continue;
        }
        line += character;
        // Tested after every character, so a line is cut as soon as it is one character too wide.
        if (WidthOf(line) <= messageLineWidth) continue;
        const std::size_t space = line.rfind(U' ');
        // A space at the very start does not count, since breaking there would give an empty line.
        const bool hasSpace = space != std::u32string::npos && space > 0;
        // With 45 narrow characters and the last space at index 40, the first 40 go out and the 4
        // after the space stay. Without a space 44 go out, and the last character begins the next
        // line.
        const std::size_t end = hasSpace ? space : line.size() - 1;
        lines += line.substr(0, end) + U'\n';
        // At a space one more character is erased, so the space itself appears on neither line.
        line.erase(0, hasSpace ? end + 1 : end);
    }
    // The rest, which fits the width, is added without a line break.
    return Text::FromCharacters(lines + line);
}

std::string DescribeVersion(float version) {
    // Two decimals are always written, so 1.5 reads as 1.50.
    return Text::Format("{} {:.2f}", Localization::Get("update.version"), version);
}

}  // namespace

void UpdateNoticeScreen::Describe(Schema& schema) {
    ScreenBase::Describe(schema);
    schema.Field("panel", panel).Required();
    schema.Field("updatePanel", updatePanel).Required();
    schema.Field("noticePanel", noticePanel).Required();
    schema.Field("updateVersionText", updateVersionText).Required();
    schema.Field("noticeVersionText", noticeVersionText).Required();
    schema.Field("noticeMessageText", noticeMessageText).Required();
    schema.Field("buttonA", buttonA).Required();
    schema.Field("buttonB", buttonB).Required();
    schema.Field("buttonDelay", buttonDelay);
}

void UpdateNoticeScreen::OnEnable() {
    ScreenBase::OnEnable();
    UiManager::OnUiEvent15.AddWhileEnabled(this, &UpdateNoticeScreen::Open);
}

void UpdateNoticeScreen::Open() {
    ScreenBase::Open();
    const VersionChecker& checker = VersionChecker::GetInstance();
    // An update comes first: while its flag is set, a waiting message is not shown.
    if (checker.GetFlag()) {
        Present(Subject::Update, checker.GetLatestVersion());
        updateVersionText->SetText(DescribeVersion(checker.GetLatestVersion()));
    } else if (checker.GetPromptFlag() && !checker.GetMessage().empty()) {
        // The number kept for Close is the required version, while the text below shows the
        // current one.
        Present(Subject::Notice, checker.GetRequiredVersion());
        noticeVersionText->SetText(DescribeVersion(checker.GetCurrentVersion()));
        noticeMessageText->SetText(BreakIntoLines(checker.GetMessage()));
        // Follows the text, since the fit depends on what was just set.
        noticeMessageText->FitToBounds();
        StartCoroutine(ShowButtonsLater());
    }
}

void UpdateNoticeScreen::Present(Subject newSubject, float version) {
    subject = newSubject;
    shownVersion = version;
    const bool isUpdate = subject == Subject::Update;
    updatePanel->SetActive(isUpdate);
    noticePanel->SetActive(!isUpdate);
    // An update has its buttons at once. For a message they are hidden here, and ShowButtonsLater
    // brings them back.
    buttonA->ShowImmediate(isUpdate);
    buttonB->ShowImmediate(isUpdate);
    panel->SetVisible(true);
}

Routine UpdateNoticeScreen::ShowButtonsLater() {
    co_await WaitForSeconds{buttonDelay};
    buttonA->SetVisible(true);
    buttonB->SetVisible(true);
}

void UpdateNoticeScreen::Close() {
    ScreenBase::Close();
    // The two subjects have separate stored versions and separate flags, so having seen one does
    // not mark the other as seen.
    if (subject == Subject::Update) {
        VersionChecker::StoreVersionB(shownVersion);
        VersionChecker::GetInstance().SetFlag(false);
    } else if (subject == Subject::Notice) {
        VersionChecker::StoreVersionA(shownVersion);
        VersionChecker::GetInstance().SetPromptFlag(false);
    }
    // The reset makes a second Close store nothing, until Present sets a subject again.
    subject = Subject::None;
    panel->SetVisible(false);
}

void UpdateNoticeScreen::CloseWithSound() {
    // Names the base class, because this class's PlayClickSound calls this very method.
    ScreenBase::PlayClickSound();
    Close();
}

void UpdateNoticeScreen::OnHidden() {
    ScreenBase::OnHidden();
    OnClosed.Raise(*this);
}

void UpdateNoticeScreen::OnClick(TouchControlBase& control, int, Ref<Camera>) {
    if (control.GetName() == "Store") return OpenStorePage();
    if (control.GetName() == "Close") return Close();
}

void UpdateNoticeScreen::OpenStorePage() {
    const std::string address = ServiceSettings::Get("storePageAddress");
    if (address.empty()) Debug::LogWarning("The setting storePageAddress is empty, so there is no page to open");
    NativeUtils::OpenLink(address);
}
