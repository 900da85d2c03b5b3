/*
 * Keeps labels in step with the current language. When enabled, and again on the event it
 * subscribes to, TextMeshBind fetches its text by Key from TextConfigManager and asks the run's
 * FontMaterialManager for a special font, which exists for jp and kr; otherwise the label gets its
 * own font back. CreateInstance has to have delivered the manager before labels are enabled, or
 * each logs an error and stays with its own font.
 */
#include "assets/localization/TextMeshBind.h"

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/CommonConst.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Template.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "utils/Debugger.h"

namespace Velmora {
namespace {

// While `bus` is null, `own` stands in. Events and OnDisable must choose between them in the same
// way, or a label would unsubscribe from a bus it never joined.
struct BoundTexts {
    EventBus* bus = nullptr;
    EventBus own;
};

} // namespace

namespace {

struct FontHolder {
    Handle<FontMaterialManager> instance;
    bool requested = false;
};

} // namespace

void FontMaterialManager::CreateInstance() {
    FontHolder& holder = PerRun<FontHolder>();
    if (holder.instance.Get() || holder.requested) {
        return;
    }
    // Set before the pool is asked, so a second call while the node is still on its way does not
    // ask again. Nothing clears it, which limits a run to one request.
    holder.requested = true;
    AASceneObjectPool::GetSceneObjectByKey("FontMaterialItem", [](Node* node) {
        FontMaterialManager* manager = node->GetComponent<FontMaterialManager>();
        if (!manager) {
            return;
        }
        // Labels of later scenes use the same manager, so its node has to outlive the scene it was
        // made in.
        node->keepAcrossScenes = true;
        PerRun<FontHolder>().instance = manager;
        manager->Init();
    });
}

// Null, with an error logged, until the manager has arrived; callers have to check. HasInstance
// answers the same question without logging.
FontMaterialManager* FontMaterialManager::Instance() {
    FontMaterialManager* manager = PerRun<FontHolder>().instance.Get();
    if (!manager) {
        Debugger::LogDError("error in FontMaterialManager instance, should be called later");
    }
    return manager;
}

bool FontMaterialManager::HasInstance() {
    const FontHolder* holder = PerRunIfMade<FontHolder>();
    return holder && holder->instance.Get();
}

void FontMaterialManager::Init() {
    // Also set here, so that a manager initialised without CreateInstance is found too.
    PerRun<FontHolder>().instance = this;
    // Copies the font's address, so specialFontAsset must be filled in before Init; a later change
    // does not reach the dictionary.
    textAssetDict = {{static_cast<int>(LocalizationType::jp), specialFontAsset},
                     {static_cast<int>(LocalizationType::kr), specialFontAsset}};
    Debugger::LogDWarning("load specialFont: " + specialFontAsset);
    Debugger::LogDWarning("load specialFontMaterial_Trans: " +
                          (specialFontMaterial_Trans ? specialFontMaterial_Trans->name : std::string("null")));
    Debugger::LogDWarning("load specialFontMaterial_Origin: " +
                          (specialFontMaterial_Origin ? specialFontMaterial_Origin->name : std::string("null")));
}

LocalizationType FontMaterialManager::GetCurLocalizationType() {
    return TextConfigManager::Instance().CurrentLanguage();
}

// The pair jp and kr is also written out in Init and in both getters below; another language with
// a special font has to be added in all of them.
bool FontMaterialManager::CheckUseSpecialFont() {
    const LocalizationType language = GetCurLocalizationType();
    return language == LocalizationType::jp || language == LocalizationType::kr;
}

// An empty answer tells the label to use its own font. For jp and kr it means that Init has not
// filled the dictionary, hence the error.
std::string FontMaterialManager::GetFontAssetByLocalizationType(int localizationType) const {
    const auto found = textAssetDict.find(localizationType);
    if (found != textAssetDict.end()) {
        return found->second;
    }
    const auto type = static_cast<LocalizationType>(localizationType);
    if (type == LocalizationType::jp || type == LocalizationType::kr) {
        Debugger::LogDError("error in GetFontAssetByLocalizationType");
    }
    return {};
}

MaterialRef FontMaterialManager::GetFontMaterialByLocalizationType(int localizationType,
                                                                   bool isOriginalMaterial) const {
    const auto type = static_cast<LocalizationType>(localizationType);
    if (type != LocalizationType::jp && type != LocalizationType::kr) {
        return nullptr;
    }
    return isOriginalMaterial ? specialFontMaterial_Origin : specialFontMaterial_Trans;
}

// Existing subscriptions are not moved, so the bus has to be chosen before labels are enabled.
// Null goes back to the run's own bus.
void TextMeshBind::UseEventBus(EventBus* bus) {
    PerRun<BoundTexts>().bus = bus;
}

EventBus& TextMeshBind::Events() {
    BoundTexts& texts = PerRun<BoundTexts>();
    return texts.bus ? *texts.bus : texts.own;
}

void TextMeshBind::OnEnable() {
    Events().Subscribe(this);
    LoadTextConfig();
    UpdateFontAndMaterial();
}

void TextMeshBind::OnDisable() {
    // Looks the state up without making it, which Events would do; if there is none, there is no
    // subscription to end.
    if (BoundTexts* texts = PerRunIfMade<BoundTexts>()) {
        (texts->bus ? *texts->bus : texts->own).Unsubscribe(this);
    }
}

void TextMeshBind::SetKey(std::string key) {
    Key = std::move(key);
    LoadTextConfig();
}

void TextMeshBind::LoadTextConfig() {
    if (!text) {
        text = GetComponent<Label>();
    }
    if (!text) {
        Debugger::LogDError("error in LoadTextConfig. " + GetNode().Name());
        RemoveFromNode();
        return;
    }
    SetTextContent();
}

void TextMeshBind::SetTextContent() {
    // With IsBindContent off the label keeps the text others gave it, and only its font follows
    // the language.
    if (text && IsBindContent) {
        text->SetText(TextConfigManager::Instance().GetText(Key));
    }
}

void TextMeshBind::UpdateFontAndMaterial() {
    if (!text) {
        text = GetComponent<Label>();
    }
    if (!text) {
        return;
    }
    // Taken once, before the first font change. A label first enabled in jp carries the special
    // font from then on; reading it again at the next enabling would record that font as the
    // original, and a switch to en could not bring the real one back.
    if (!originalKnown) {
        textAssetOriginal = text->font;
        textMaterialOriginal = text->material;
        originalKnown = true;
    }
    const int language = static_cast<int>(FontMaterialManager::GetCurLocalizationType());
    const FontMaterialManager* fonts = FontMaterialManager::Instance();
    // A missing manager counts as no special font.
    const std::string special = fonts ? fonts->GetFontAssetByLocalizationType(language) : std::string();
    if (special.empty()) {
        text->SetFont(textAssetOriginal, textMaterialOriginal);
        // Without a material of its own the label goes back to none.
        text->material = textMaterialOriginal;
    } else {
        // A plain material has a space in its name, an outlined one none.
        const bool isOriginalMaterial =
            !textMaterialOriginal || textMaterialOriginal->name.find(' ') != std::string::npos;
        // `fonts` cannot be null here, since `special` is filled only through it. A material named
        // "Round Plain" selects specialFontMaterial_Origin, "RoundOutline"
        // specialFontMaterial_Trans; a label without a material counts as plain.
        text->SetFont(special, fonts->GetFontMaterialByLocalizationType(language, isOriginalMaterial));
    }
}

std::vector<std::string> TextMeshBind::ListEventInterests() {
    return {std::string(MessageEventName::LOCALIZATION_EXCHNAGE)};
}

void TextMeshBind::HandleEvent(EventData& /*e*/) {
    UpdateFontAndMaterial();
    LoadTextConfig();
}

// There is no subscription here, so after a change of language the text stays until the next
// enabling.
void TextBind::OnEnable() {
    if (Label* label = GetComponent<Label>(); label && IsBindContent) {
        label->SetText(TextConfigManager::Instance().GetText(Key));
    }
}

namespace {

/// While the content is checked: a key that is given and names no text.
void CheckTextKey(const std::string& key, std::vector<std::string>& faults) {
    // Outside a check, or when the check brings no key lookup, no fault is reported. An empty key
    // passes too.
    const Templates::CheckNames* names = Templates::Checking();
    if (!key.empty() && names && names->textKey && !names->textKey(key)) {
        faults.push_back("no text is keyed \"" + key + "\"");
    }
}

} // namespace

void TextMeshBind::Validate(std::vector<std::string>& faults) {
    CheckTextKey(Key, faults);
}

void TextBind::Validate(std::vector<std::string>& faults) {
    CheckTextKey(Key, faults);
}

VELMORA_COMPONENT(FontMaterialManager);
VELMORA_COMPONENT(TextBind);
VELMORA_COMPONENT(TextMeshBind);

} // namespace Velmora
