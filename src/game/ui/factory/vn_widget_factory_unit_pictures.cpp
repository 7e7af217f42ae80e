/*
 * Finds, loads and fits the pictures of units. Most methods turn a master id, a rarity or a job
 * into a numbered file name, and the variants ending in WithWidget fit the result to a given
 * widget. The unit's data comes from the loaded unit masters through findMaster. An id without a
 * master still leads to a usable name in the naming methods, while methods that need more of the
 * master can give null.
 */
#include "engine/render/sprite.h"
#include "game/entity/vn_entity_manager.h"
#include "game/tools/text_format.h"
#include "game/ui/armature/vn_armature.h"
#include "game/ui/factory/factory_tools.h"
#include "game/ui/factory/vn_widget_factory.h"
#include "game/ui/widget/vn_unit_icon_sprite.h"

namespace velorn {
namespace {

using RARE = VnWidgetFactory::RARE;

const VnWidgetFactory::UnitMaster* findMaster(int masterId)
{
    return VnEntityManager::master<VnDigUnitMasterEntity>().getUnitMasterFromId2(masterId);
}

// An unknown unit falls back to model 1, so the name methods built on this still form a full path.
int modelOf(int masterId)
{
    const auto* master = findMaster(masterId);
    return master ? master->modelId : 1;
}

// The cast lets rarities and jobs, which are enum values, fill the integer place in the pattern.
template <class Number>
void setNumberedPicture(Widget* image, std::string_view pattern, Number number)
{
    setPicture(image, {}, formatText(pattern, static_cast<int>(number)));
}

// Only rarities from RPlus to LE have an aura; others give null, which callers must expect. The
// same number goes into both names, so 5 would turn aura_efx_%02d into aura_efx_05.
VnArmature* createAura(RARE rarity, std::string_view name, std::string_view movement)
{
    if (rarity < RARE::RPlus || rarity > RARE::LE)
        return nullptr;
    const int number = static_cast<int>(rarity);
    return VnArmature::createScreenAnimation(formatText(name, number), formatText(movement, number));
}

} // namespace

std::string VnWidgetFactory::createUnitTopImagename(int masterId)
{
    constexpr int kPerFolder = 50;
    const int model = modelOf(masterId);
    // Fifty models share a folder, named by the whole quotient: model 123 is
    // unit_top_icon_000002/unit_top_icon_000123.qvp.
    return formatText("unit_top_icon_%06d/unit_top_icon_%06d.qvp", model / kPerFolder, model);
}

std::string VnWidgetFactory::createUnitImagename(int masterId)
{
    constexpr int kPerFolder = 10;
    const int model = modelOf(masterId);
    // Ten models share a folder here, so model 123 is unit_status_000012/unit_status_000123.qvp.
    // The card, the cut-in and the top strip all take their picture from this name.
    return formatText("unit_status_%06d/unit_status_%06d.qvp", model / kPerFolder, model);
}

// A unit without a master gets the icon of a Fencer.
std::string VnWidgetFactory::createUnitJobImagename(int masterId)
{
    const UnitMaster* master = findMaster(masterId);
    return formatText("unit_icof/icon_job_%02d.qvp", static_cast<int>(master ? master->attr : ATTR::Fencer));
}

gui::ImageView* VnWidgetFactory::createUnitCardImage(int masterId)
{
    return engine::make<ImageView>(createUnitImagename(masterId));
}

// Without a widget the card keeps its own size. Otherwise extraWidth is added to the box before
// fitting: a widget 200 wide with 20 extra gives a box 220 wide.
gui::ImageView* VnWidgetFactory::createUnitCardImageWithWidget(int masterId, const Widget* widget, float extraWidth)
{
    ImageView* card = createUnitCardImage(masterId);
    if (!widget)
        return card;
    engine::Rect box = widget->localBounds();
    box.width += extraWidth;
    return fitted(card, box);
}

gui::ImageView* VnWidgetFactory::createUnitCardBGImage(const UnitMaster& master)
{
    constexpr std::string_view kPattern = "unit_detail_bg/unit_detail_bg_%02d.qvp";
    auto* image = engine::make<ImageView>();
    setNumberedPicture(image, kPattern, master.rare);
    // A rarity whose background did not load gets that of N, so the card is not left bare.
    if (image->picture().isEmpty())
        setNumberedPicture(image, kPattern, RARE::N);
    return image;
}

gui::ImageView* VnWidgetFactory::createUnitCardBGImageWithWidget(const UnitMaster& master, const Widget* widget)
{
    return fitted(createUnitCardBGImage(master), widget);
}

// Cuts the part given by cutinRect out of the unit's status picture. An unknown unit has no such
// part and gives null, so the fallback model is not used here.
engine::Sprite* VnWidgetFactory::getUnitCutInSprite(int masterId)
{
    const UnitMaster* master = findMaster(masterId);
    return master ? engine::Sprite::create(createUnitImagename(masterId), master->cutinRect) : nullptr;
}

void VnWidgetFactory::setUnitTopImage(Widget* image, int masterId, engine::Rect rect)
{
    // The widget passed in must be an ImageView, because the cast does not check it.
    auto* strip = static_cast<ImageView*>(setPicture(image, {}, createUnitImagename(masterId)));
    if (!strip)
        return;
    strip->setPictureRect(rect);
    // The strip has a fixed size, whatever the size of the part chosen by rect.
    strip->setSize({180, 690});
}

void VnWidgetFactory::setUnitTopIconImage(Widget* image, int masterId)
{
    setPicture(image, {}, createUnitTopImagename(masterId));
}

void VnWidgetFactory::setUnitTopBGImage(Widget* image, RARE rarity)
{
    setNumberedPicture(image, "BaseLayout/texture/unit_entrance_bg_%02d.qvp", rarity);
}

// The number has three digits here, where the other rarity pictures have two: 7 gives
// unit_top_rarity_007.qvp.
void VnWidgetFactory::setUnitTopIconCoverImage(Widget* image, RARE rarity)
{
    setNumberedPicture(image, "unit_top_rarity/unit_top_rarity_%03d.qvp", rarity);
}

void VnWidgetFactory::setUnitJobIcon(Widget* image, ATTR job)
{
    setNumberedPicture(image, "BaseLayout/texture/deck_job_%02d.qvp", job);
}

void VnWidgetFactory::setUnitRarityIcon(Widget* image, RARE rarity)
{
    setNumberedPicture(image, "BaseLayout/texture/deck_r_%02d.qvp", rarity);
}

void VnWidgetFactory::setRaretyImage(Widget* image, RARE rarity)
{
    setNumberedPicture(image, "unit_detail_rarity/detail_top_%02d.qvp", rarity);
}

VnArmature* VnWidgetFactory::createDigUnitCardAura(const UnitMaster& master)
{
    return createAura(master.rare, "Unit_Rare_Efx_%02d", "aura_efx_%02d");
}

VnArmature* VnWidgetFactory::createDigUnitSeatingAura(const UnitMaster& master)
{
    return createAura(master.rare, "Unit_Rare_Efx_Home_%02d", "aura_efx_home_%02d");
}

// A rarity above LE gives no sprite. An unknown unit is not stopped here; its null master is
// passed on to the sprite's own creation.
engine::Sprite* VnWidgetFactory::createUnitIconSprite(int masterId)
{
    const UnitMaster* master = findMaster(masterId);
    return master && master->rare > RARE::LE ? nullptr : VnUnitIconSprite::createWithUnitMaster(master);
}

gui::ImageView* VnWidgetFactory::createUnitIcon(int masterId)
{
    auto* icon = engine::make<ImageView>();
    // The image has no picture of its own to take a size from, so it is given the sprite's side;
    // createUnitIconWithWidget needs that size for fitting.
    icon->setSize({VnUnitIconSprite::kSide, VnUnitIconSprite::kSide});
    icon->setSharesColor(true);
    icon->addChild(createUnitIconSprite(masterId));
    return icon;
}

gui::ImageView* VnWidgetFactory::createUnitIconWithWidget(int masterId, const Widget* widget)
{
    return fitted(createUnitIcon(masterId), widget);
}

} // namespace velorn
