#pragma once

#include "game/garage/forms/canvas_form.h"

/// Shows a rewarded video, and calls `reward` if the player earns it.
void WatchVideo(engine::Delegate<> reward);

/// A dialog that offers something for a video. While another dialog covers it, it stays out of
/// sight, so that rewards which come together pop up one after the other.
class RewardForm : public CanvasForm {
public:
    static void Describe(engine::TypeBuilder<RewardForm>& type);

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData) override;

    /// Until the form closes, shows `button` while a video is ready and `twin` while none is.
    void OfferVideo(engine::Node& button, engine::Node& twin);

    /// WatchVideo, which also uses the video up: the twin shows until the next one has loaded.
    void ShowVideo(engine::Delegate<> reward);

    /// A closed form lives until the next tick, and a video's reward may still reach it.
    bool IsOpen() const { return m_Open; }

private:
    void RefreshAD();
    void OnCover() override { m_Dialog->SetActive(false); }
    void OnReveal() override { m_Dialog->SetActive(true); }
    void OnAdLoaded() { RefreshAD(); }

    engine::Ref<engine::Node> m_Dialog;
    engine::Ref<engine::Node> m_VideoButton, m_VideoTwin;
    bool m_Open = false;
};

/// A reward that is the player's already: taken as it is, or doubled by a video. Either way it is
/// paid once, and the form closes.
class DoubledRewardForm : public RewardForm {
public:
    static void Describe(engine::TypeBuilder<DoubledRewardForm>& type);

protected:
    void OnOpen(const std::any& userData) override;

    virtual void GetReward(bool ifdouble) = 0;

private:
    void OnGetClick() { Claim(false); }
    void ADClickHandler();
    void Claim(bool ifdouble);

    engine::Ref<engine::Node> m_BtnGetReward, m_BtnGetDouble, m_BtnGetDoubleDis;
};
