/*
 * Shows one line of text in the notice overlay and hides it once update has counted kShownSeconds
 * down to zero. The overlay and its text element are looked up by name on every call, so only the
 * countdown is kept between calls. When the overlay manager or either element is absent, show
 * leaves everything as it is and isShown reports false.
 */
#include "app/OnScreenNotice.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
const char* const kOverlay = "Core/NoticeOverlay";
const char* const kText = "Core/NoticeText";

Ogre::Overlay* noticeOverlay()
{
    Ogre::OverlayManager* om = Ogre::OverlayManager::getSingletonPtr();
    // The manager pointer is null until the overlay system exists; there is then no overlay to
    // show.
    return om ? om->getByName(kOverlay) : nullptr;
}

Ogre::OverlayElement* noticeText()
{
    Ogre::OverlayManager* om = Ogre::OverlayManager::getSingletonPtr();
    // The name is checked first, so a missing element gives null here rather than being fetched.
    return om && om->hasOverlayElement(kText) ? om->getOverlayElement(kText) : nullptr;
}
} // namespace

void OnScreenNotice::show(const std::string& text)
{
    Ogre::Overlay* overlay = noticeOverlay();
    Ogre::OverlayElement* element = noticeText();
    if (!overlay || !element)
        return;
    element->setCaption(text);
    overlay->show();
    // Each show restarts the full countdown, even if an earlier line is still up.
    mSecondsLeft = kShownSeconds;
}

void OnScreenNotice::update(float seconds)
{
    // Once at zero nothing is pending, so later frames skip the hide. For example, from 5.0 at 0.5
    // s a frame, the tenth update reaches 0 and hides the overlay once.
    if (mSecondsLeft <= 0.0f)
        return;
    mSecondsLeft -= seconds;
    if (mSecondsLeft > 0.0f)
        return;
    if (Ogre::Overlay* overlay = noticeOverlay())
        overlay->hide();
}

bool OnScreenNotice::isShown() const
{
    const Ogre::Overlay* overlay = noticeOverlay();
    return overlay && overlay->isVisible();
}

std::string OnScreenNotice::text() const
{
    const Ogre::OverlayElement* element = noticeText();
    return element ? std::string(element->getCaption()) : std::string();
}
