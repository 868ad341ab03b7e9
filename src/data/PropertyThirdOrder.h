#pragma once

/// A role's play values, as its growth makes them. They are sent to the other device in this order.
struct PropertyThirdOrder {
    float KickSpeed = 0;
    int KickErrorPro = 0;
    float SmashSpeed = 0;
    int SmashErrorPro = 0;
    float SmashHight = 0;
    float MoveSpeed = 0;
    float AnimRollingPro = 0;
    /// Stamina per second of walking, and of standing.
    float PowerConsume = 0;
    float PowerRecover = 0;
    float Confront = 0;
    float GatherAirSpeed = 0;
    float GatherPeasSpeed = 0;

    void Fields(auto& field) {
        field("KickSpeed", KickSpeed);
        field("KickErrorPro", KickErrorPro);
        field("SmashSpeed", SmashSpeed);
        field("SmashErrorPro", SmashErrorPro);
        field("SmashHight", SmashHight);
        field("MoveSpeed", MoveSpeed);
        field("AnimRollingPro", AnimRollingPro);
        field("PowerConsume", PowerConsume);
        field("PowerRecover", PowerRecover);
        field("Confront", Confront);
        field("GatherAirSpeed", GatherAirSpeed);
        field("GatherPeasSpeed", GatherPeasSpeed);
    }
};
