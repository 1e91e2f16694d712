#pragma once

#include <QtGlobal>

#include <vector>

// Frames made at test time: raw counts and the temperatures they stand for
// (t = (count - 7000) / 40 ℃, so 22 ℃ is 7880 counts).
struct SyntheticFrame
{
    int width = 0;
    int height = 0;
    std::vector<quint16> raw;
    std::vector<float> temperatures;

    void temperaturesFromRaw();
};

// A warm object (about 36 ℃, soft edge) on a cooler background (about 22 ℃,
// with a gentle gradient) and sensor noise: what a camera sees.
SyntheticFrame warmObjectFrame(int width, int height, quint32 seed);

// Counts drawn uniformly from lowest .. highest.
SyntheticFrame randomFrame(int width, int height, quint32 seed, quint16 lowest, quint16 highest);

// Every count the same.
SyntheticFrame flatFrame(int width, int height, quint16 count);
