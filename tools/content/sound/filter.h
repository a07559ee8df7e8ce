#pragma once

#include "tools/content/sound/waveform.h"

namespace content {

/// A two-pole stereo filter that stays stable while its frequency is swept.
class Filter {
public:
    enum class Pass { Low, Band, High };

    /// A `resonance` above 0.7 makes the filter ring at its frequency.
    Filter(Pass pass, float hertz, float resonance = 0.7f)
        : m_Pass(pass), m_Damping(1 / resonance) {
        Tune(hertz);
    }

    void Tune(float hertz) {
        m_Rate = std::tan(engine::kPi * std::min(hertz / kSampleRate, 0.45f));
        m_Scale = 1 / (1 + m_Rate * (m_Rate + m_Damping));
    }

    engine::Vec2 Process(engine::Vec2 input) {
        const engine::Vec2 high = (input - m_Band * (m_Rate + m_Damping) - m_Low) * m_Scale;
        const engine::Vec2 band = m_Band + high * m_Rate;
        const engine::Vec2 low = m_Low + band * m_Rate;
        m_Band = band + high * m_Rate;
        m_Low = low + band * m_Rate + kTrickle;
        return m_Pass == Pass::Low ? low : m_Pass == Pass::Band ? band * m_Damping : high;
    }

private:
    /// Keeps a silent filter away from denormal numbers, which are a hundred times slower.
    static constexpr float kTrickle = 1e-15f;

    Pass m_Pass;
    float m_Damping;
    float m_Rate = 0;
    float m_Scale = 0;
    engine::Vec2 m_Band{};
    engine::Vec2 m_Low{};
};

}  // namespace content
