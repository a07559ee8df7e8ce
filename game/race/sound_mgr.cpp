/*
 * Plays effects through a list of shared sources and music through a source of its own. Init has
 * to come first, since the other calls use those sources. LoadMusic then fills m_SoundDict clip by
 * clip, and a sound asked for before its clip is there stays silent.
 */
#include "game/race/sound_mgr.h"

#include "engine/assets/resources.h"
#include "game/data/assets/loading_wait.h"
#include "game/data/player/player_data_zelk.h"
#include "game/data/text_tables/table_mgr.h"

using namespace engine;

namespace {

constexpr float kSecondsPerClip = 0.1f;

// Also off while there is no player data yet.
bool IsSoundOn() { return Global::gPlayerData && Global::gPlayerData->PlaySound(); }

}  // namespace

void SoundMgr::Init(Node& parent) {
    m_BGMusic = Node::Create(cfg_BGMusicName, &parent).Add<AudioSource>();
    m_BGMusic->loop = true;
    m_SourceObj = Node::Create(cfg_SoundMusicName, &parent);
    SourceList.clear();
    for (int i = 0; i < cfg_initSoundSourceNum; ++i) AddSource();
}

Routine SoundMgr::LoadMusic(std::function<void()> callBack) {
    for (const SoundDesc& row : Game::TableMgr::GetInstance().GetSoundDescList()) {
        m_SoundDict[row.eType] = Resources::Load<AudioClip>("Sound/" + row.Name);
        co_await LoadingWait(kSecondsPerClip);
    }
    // Called once after the last row, even when the table is empty.
    if (callBack) callBack();
}

void SoundMgr::Play2DSound(AudioType eType, bool loop, float pitch) {
    std::shared_ptr<AudioClip> clip = ClipOf(eType);
    if (!IsSoundOn() || !clip) return;
    m_Source = GetFreeSource();
    m_Source->SetClip(std::move(clip));
    // Sources are used again, so loop and pitch are set each time, or the last sound's would
    // remain.
    m_Source->loop = loop;
    m_Source->pitch = pitch;
    m_Source->spatialBlend = 0;
    m_Source->Play();
}

void SoundMgr::StopSound(AudioType eType) {
    const std::shared_ptr<AudioClip> clip = ClipOf(eType);
    // Only a playing source counts, as an idle one may still hold the clip. If a sound plays
    // twice, one call stops one of them.
    for (AudioSource* source : SourceList)
        if (source->IsPlaying() && source->Clip() == clip) return source->Stop();
}

void SoundMgr::StopSound() {
    for (AudioSource* source : SourceList) source->Stop();
}

void SoundMgr::PlayBGMusic(AudioType eType) {
    std::shared_ptr<AudioClip> clip = ClipOf(eType);
    // Whatever music is playing goes on when this returns early.
    if (!IsSoundOn() || !clip) return;
    m_BGMusic->SetClip(std::move(clip));
    m_BGMusic->Play();
}

void SoundMgr::SetVoice(float vol) {
    for (AudioSource* source : SourceList) source->volume = vol;
    m_BGMusic->volume = vol;
}

AudioSource& SoundMgr::GetFreeSource() {
    for (AudioSource* source : SourceList)
        if (!source->IsPlaying()) return *source;
    // An eleventh sound at once adds an eleventh source, which stays in the list for later.
    return AddSource();
}

std::shared_ptr<AudioClip> SoundMgr::ClipOf(AudioType eType) const {
    const auto found = m_SoundDict.find(eType);
    return found == m_SoundDict.end() ? nullptr : found->second;
}

AudioSource& SoundMgr::AddSource() {
    return *SourceList.emplace_back(m_SourceObj->Add<AudioSource>());
}
