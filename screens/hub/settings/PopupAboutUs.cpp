/*
 * Hands configured links to the device; the bug report builds its mail link through
 * PanelMain::FeedbackUrl.
 */
#include "screens/hub/settings/PopupAboutUs.h"

#include "platform/device/Device.h"
#include "screens/hub/main/PanelMain.h"

void PopupAboutUs::ReportBug() { Device::OpenURL(PanelMain::FeedbackUrl(mail_to, subject, body)); }
void PopupAboutUs::RateGame() { Device::OpenURL(androidRate); }
void PopupAboutUs::GoToFanPage() { Device::OpenURL(facebookPageURL); }
