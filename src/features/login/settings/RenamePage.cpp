/*
 * Takes the player through two steps on one popup: typing a name, then a question about the price.
 * Confirming swaps the input page for the question, whose pay button either sends the name or runs
 * the callback for a shortage of diamonds. The page closes when Settings emits renamed, which
 * follows the server's reply, and not when the request goes out.
 */
#include "features/login/settings/RenamePage.h"

#include "core/BackKey.h"
#include "core/Context.h"
#include "features/login/Login.h"
#include "features/login/account/AccountForm.h"
#include "features/login/newcomer/SetNameView.h"
#include "features/login/settings/RenameTags.h"
#include "gui/Gui.h"
#include "player/Player.h"
#include "protocol/member.pb.h"
#include "protocol/transcode.pb.h"
#include "tables/RandomNames.h"

namespace login {
namespace {

using namespace tag::rename;

constexpr auto kField = "newName";
constexpr auto kQuestionPage = "ImageView_121128";
constexpr auto kQuestion = "Label_121129";
constexpr auto kEmptyNameText = "昵称不能为空";
constexpr int kHintText = 6003139;
constexpr int kQuestionText = 6003140;
constexpr int kShortageText = 6003141;
constexpr int kPlaceholderText = 6003142;
constexpr int kTooLongText = 6003175;
constexpr int kNickNameCost = 500;
// Counted in bytes, not characters: in UTF-8 a common Chinese character takes three, so six of
// them fill the limit. A name of exactly 18 bytes passes.
constexpr std::size_t kMostBytes = 18;

} // namespace

RenamePage::RenamePage(engine::Engine& engine, Login& login, std::function<void()> onShortOfDiamonds)
    : Popup(engine, "newSource/changeNickName.json"),
      m_login(login),
      m_onShortOfDiamonds(std::move(onShortOfDiamonds)) {
    core::Context& context = login.context;
    setTextOf(kHint, context.texts.getbyKey(kHintText));
    get<gui::CursorTextField>(kField)->setPlaceholder(context.texts.getbyKey(kPlaceholderText));
    toastWhenTooLong(context, *this, kField);
    get(kRandomName)->onClick([this, &context] {
        setTextOf(kField, context.tables.randomNameDataInfo().compose(context.random));
    });
    get(kConfirm)->onClick([this] { affirmChangeName(); });
    for (const gui::Tag tag : {kCancel, kDecline}) get(tag)->onClick([this] { removeFromParent(); });
    core::backTaps(*this, {get(kCancel), get(kDecline)});
    keep(login.settings.renamed.connect([this] { removeFromParent(); }));
}

// The balance is checked once, here, and the result picks both the question's text and what the
// pay button does: 500 diamonds are enough, 499 lead to the shortage text. The input page is
// hidden, not removed, because sendName still reads the name from its field.
void RenamePage::affirmChangeName() {
    if (refusesBlank(m_login.context, typedName())) return;
    const bool canPay = m_login.player.member.getDiamond() >= kNickNameCost;
    get<gui::CursorTextField>(kField)->closeIME();
    get(kInputPage)->setVisible(false);
    get(kQuestionPage)->setVisible(true);
    setTextOf(kQuestion, m_login.context.texts.getbyKey(canPay ? kQuestionText : kShortageText));
    get(kPay)->onClick([this, canPay] { canPay ? sendName() : m_onShortOfDiamonds(); });
}

// The length is checked here, after the question, so a name that is too long gets a toast in place
// of a request and the page stays open.
void RenamePage::sendName() {
    core::Context& context = m_login.context;
    if (typedName().empty()) return context.toasts.create(kEmptyNameText);
    if (typedName().size() > kMostBytes) return context.toasts.create(context.texts.getbyKey(kTooLongText));
    proto::member::CTSUpdatetitle request;
    request.set_name(typedName());
    context.socket.send(proto::code::MEMBER_UPDATETITLE, request);
}

const std::string& RenamePage::typedName() const {
    return get<gui::CursorTextField>(kField)->text();
}

} // namespace login
