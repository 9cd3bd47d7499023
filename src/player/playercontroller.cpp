/*
 * Runs the player as one ordered step per frame. The camera's yaw and the input axes feed either
 * the climbing or the walking step, which leaves a velocity in moveDirection; death, camera and
 * animators follow, then the mover is moved and the change of ground contact is turned into sounds
 * and fall damage. Regeneration and the health display come last. The parts talk through member
 * fields, several of which deliberately carry last frame's value (speed, airTime, prevGrounded),
 * so the order of the calls matters.
 */
#include "player/playercontroller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "player/BodyLook.h"
#include "player/PlayerInput.h"
#include "player/PlayerMath.h"
#include "player/WeaponCarrier.h"
#include "record/PlayerRecord.h"

namespace s30 {

namespace {

constexpr float kLandingSoundGap = 0.8f;
constexpr float kPainFadeSeconds = 0.5f;
constexpr float kSpeedDampStep = 0.1f;

// Hit points / 10 to the nearest whole number, halves to the even neighbour (99.5 shows 100).
std::string HealthFigure(float hitpoints) {
    const float shown = std::nearbyint(hitpoints / 10.0f);
    // Casting NaN or infinity to an integer is undefined, so such health shows as 0.
    if (!std::isfinite(shown)) {
        return "0";
    }
    return std::to_string(static_cast<long long>(shown));
}

void PauseIfPlaying(AudioSource* source) {
    // Pausing a silent source changes nothing; skipping it keeps the audio log to real changes.
    if (source && source->IsPlaying()) {
        source->Pause();
    }
}

void StopIfPlaying(AudioSource* source) {
    if (source && source->IsPlaying()) {
        source->Stop();
    }
}

void PlayLoop(AudioSource& source) {
    // Called on every moving frame, so Play is issued only when the source is silent.
    if (!source.IsPlaying()) {
        source.loop = true;
        source.Play();
    }
}

} // namespace

bool playercontroller::Grounded() const {
    return controller && controller->isGrounded();
}

bool playercontroller::SoundOn() const {
    const PreferenceStore* prefs = engine().Get<PreferenceStore>();
    // Without a preference store the player is silent.
    return prefs && PlayerRecord::SoundOn(*prefs);
}

void playercontroller::Awake() {
    // A root object, not a child of the body, so its local yaw is also its world yaw and the
    // body's own turning is not added to it.
    reference = &gameObject().scene().CreateRoot(gameObject().name() + "YawReference");
    weaponanimator = weaponroot ? weaponroot->GetComponent<Animator>() : nullptr;
    headanimator = head ? head->GetComponent<Animator>() : nullptr;
    controller = gameObject().GetComponent<CharacterMover>();
    rotatescript = gameObject().GetComponent<BodyLook>();
    inventory = gameObject().GetComponent<WeaponCarrier>();
    OnMessage("Damage", [this](float damage) { Damage(damage); });
}

void playercontroller::Start() {
    // The step divides by speed before Run first sets it, so it needs the configured walking speed
    // from the start.
    speed = normalspeed;
    if (painflashtexture) {
        painflashtexture->CrossFadeAlpha(0.0f, 0.0f, true);
    }
    cameranextposition = camerahighposition;
}

void playercontroller::Update() {
    if (!controller) {
        return;
    }
    const float dt = engine().deltaTime();
    const double now = engine().time();

    // Only the camera's yaw is taken, so looking up or down neither tilts nor shortens the walking
    // direction.
    reference->transform.localEulerAngles = {0.0f, mycamera ? mycamera->WorldEulerAngles().y : 0.0f, 0.0f};
    forward = reference->Forward();
    // Forward turned a quarter turn about the vertical: forward (0, 0, 1) gives right (1, 0, 0).
    right = {forward.z, 0.0f, -forward.x};

    const float h = PlayerInput::Axis(engine(), "Horizontal");
    const float v = PlayerInput::Axis(engine(), "Vertical");

    // The mover's velocity in the body's own axes, read before this frame's Move. Its z is the
    // speed straight ahead, which Run needs; its length drives the loops and the animators.
    localvelocity = glm::inverse(gameObject().WorldRotation()) * controller->velocity();

    // A player standing on the ground at a ladder still walks. SetPosture updates canclimb only on
    // the ground, so someone who left it crouching cannot climb until a standing step there sets
    // it again.
    if (climbladder && !controller->isGrounded() && canclimb) {
        ClimbingStep(v);
    } else {
        WalkingStep(h, v, dt, now);
    }

    if (hitpoints <= 0.0f) {
        Die();
    }
    MoveCamera(dt);
    FeedAnimators(controller->isGrounded());
    controller->Move(moveDirection * dt);
    // Follows Move so that contact is read after this frame's motion, while airTime still holds
    // the length of the fall.
    GroundTransitions(now);

    // Not capped: the last frame's gain may take health a little past the maximum.
    if (maxhitpoints > hitpoints) {
        hitpoints += regen * dt;
    }
    ShowHealth();
}

void playercontroller::ClimbingStep(float v) {
    if (inventory) {
        inventory->hide = true;
    }
    // Cleared on every climbing frame, so a fall from a ladder is timed from the moment the player
    // leaves it.
    airTime = 0.0f;
    crouching = false;

    if (myAudioSource) {
        // Run is not called while climbing, so speed keeps its last walking value; at 4 the loop
        // plays from 0.4 units a second.
        if (glm::length(localvelocity) / speed >= 0.1f) {
            myAudioSource->clip = climbloop;
            if (SoundOn()) {
                PlayLoop(*myAudioSource);
            }
        } else {
            StopIfPlaying(myAudioSource);
        }
    }

    const glm::vec3 toLine = ladderposition - gameObject().WorldPosition();
    // The pull has unit length at any distance and does not ease off, so it is dropped within 0.05
    // to keep the player from swinging back and forth across the line.
    addVector = glm::length(toLine) > 0.05f ? Normalised(toLine) : glm::vec3(0.0f);

    if (rotatescript) {
        rotatescript->climbing = true;
        rotatescript->ladderFacing = ladderforward;
    }

    // Any deflection climbs at the full rate; without input the player is only pulled onto the line.
    targetDirection = Normalised(climbdirection * v) + addVector;
    // The sum is not normalised again: input and pull in the same direction give up to twice
    // climbspeed. All three components are replaced, so no falling speed survives on the ladder.
    moveDirection = targetDirection * climbspeed;
}

void playercontroller::WalkingStep(float h, float v, float dt, double now) {
    if (inventory) {
        inventory->hide = false;
    }
    if (rotatescript) {
        rotatescript->climbing = false;
    }

    // Normalised, so any deflection walks at full speed and diagonals are no faster.
    targetDirection = Normalised(right * h + forward * v);
    targetVelocity = targetDirection;

    if (controller->isGrounded()) {
        airTime = 0.0f;
        // crouchcheck only flips the flag; SetPosture must follow for the new height and camera
        // target to apply in this same frame.
        if (PlayerInput::Pressed(engine(), "Crouch")) {
            crouchcheck();
        }
        SetPosture();
        Jump(now);
        Footsteps();
    } else {
        airTime += dt;
        // moveDirection is a velocity and Update multiplies it by dt again for the distance. With
        // gravity 20 and a 0.02 s frame, each frame adds 0.4 of downward speed.
        moveDirection.y -= gravity * dt;
        // Counted from the last frame in the air, so a take-off waits after every landing.
        nextjump = float(now + jumpinterval);
        PauseIfPlaying(myAudioSource);
    }

    // Sits after SetPosture, which sets the permissions to run, and before speed is multiplied in
    // below. It also runs in the air, so the pace can change during a jump.
    Run();

    // The vertical speed is left alone: on the ground it keeps its last value until the next jump,
    // fall or climb changes it.
    if (respondstoInput) {
        targetVelocity *= speed;
        moveDirection.x = targetVelocity.x;
        moveDirection.z = targetVelocity.z;
    } else {
        // Only horizontal motion is dropped; gravity keeps acting on a player whose input is off.
        moveDirection.x = 0.0f;
        moveDirection.z = 0.0f;
    }
}

void playercontroller::SetPosture() {
    const bool standing = !crouching;
    canrun = standing;
    canrun2 = standing;
    canclimb = standing;
    const float height = standing ? normalHeight : crouchHeight;
    // The centre is half the height, which keeps the bottom at the body's origin: height 2 has its
    // centre at 1, height 1 at 0.5.
    controller->SetCenter({0.0f, height * 0.5f, 0.0f});
    controller->SetHeight(height);
    cameranextposition = standing ? camerahighposition : cameralowposition;
}

void playercontroller::Jump(double now) {
    // nextjump starts at 1.2, so no jump happens earlier in game time. With an interval of 1.5, a
    // last airborne frame at 11.0 allows the next take-off after 12.5, even with the button held
    // down.
    const bool takeOff = PlayerInput::Held(engine(), "Jump") && now > double(nextjump);
    if (takeOff) {
        nextjump = float(now + jumpinterval);
        moveDirection.y = jumpHeight;
        if (myAudioSource && SoundOn()) {
            myAudioSource->PlayOneShot(jumpclip);
        }
    }
    for (Animator* animator : {weaponanimator, headanimator}) {
        if (animator) {
            // Written on grounded steps only: "jump" turns true at take-off, stays true through
            // the flight, and is cleared by the next grounded step that does not jump.
            animator->SetBool("jump", takeOff);
        }
    }
    // Taking off stands the player up, but through crouchcheck, so a low ceiling keeps the crouch.
    // SetPosture has already run, so the mover's height follows at the next grounded step.
    if (takeOff && crouching) {
        crouchcheck();
    }
}

void playercontroller::Footsteps() {
    if (!myAudioSource) {
        return;
    }
    // `speed` is still last frame's; the comparisons are exact on purpose.
    if (glm::length(localvelocity) / speed < 0.1f) {
        PauseIfPlaying(myAudioSource);
        return;
    }
    // A reference to the source's own clip pointer, so assigning it below switches what the source
    // plays.
    const SoundData*& clip = myAudioSource->clip;
    if (speed == runspeed) {
        if (clip == walkloop || clip == crouchloop) {
            clip = runloop;
        }
    } else if (speed == crouchspeed) {
        if (clip == walkloop || clip == runloop) {
            clip = crouchloop;
        }
    } else {
        clip = walkloop;
    }
    if (SoundOn()) {
        PlayLoop(*myAudioSource);
    }
}

void playercontroller::Run() {
    // The speed ahead is measured, not requested, so sprinting starts only once the player already
    // moves forward faster than 0.5, and pushing against a wall or walking backwards does not
    // count.
    if (PlayerInput::Held(engine(), "Sprint") && canrun && canrun2 && localvelocity.z > 0.5f) {
        running = true;
        speed = runspeed;
    } else {
        running = false;
        speed = crouching ? crouchspeed : normalspeed;
    }
}

void playercontroller::Die() {
    // Destroy is deferred, so this guard keeps a second call from leaving a second body.
    if (gameObject().destroyed()) {
        return;
    }
    if (Deadplayer) {
        GameObject& body = engine().Instantiate(*Deadplayer, nullptr);
        body.SetName(Deadplayer->name() + "(Clone)");
        body.SetWorldPosition(gameObject().WorldPosition());
        body.SetWorldRotation(gameObject().WorldRotation());
        // Activated last, so a template kept inactive comes to life already named and in place.
        body.SetActive(true);
    }
    // Removed at the end of the frame; the rest of this step still runs.
    engine().Destroy(gameObject());
}

void playercontroller::MoveCamera(float dt) {
    if (!mycamera) {
        return;
    }
    glm::vec3& local = mycamera->transform.localPosition;
    // Closes a share of the remaining gap each frame. From 1.75 towards 0.9 with dt 0.05 the share
    // is 0.2, giving 1.58. The clamp makes a frame longer than 0.25 s land on the target instead
    // of overshooting.
    const float t = std::clamp(dt * 4.0f, 0.0f, 1.0f);
    cameranewpositionY = local.y + (cameranextposition - local.y) * t;
    cameranewposition = {local.x, cameranewpositionY, local.z};
    local = cameranewposition;
}

void playercontroller::FeedAnimators(bool grounded) {
    const float speedShown = glm::length(localvelocity);
    for (Animator* animator : {weaponanimator, headanimator}) {
        if (animator) {
            animator->SetBool("grounded", grounded);
            animator->SetFloat("speed", speedShown, dampTime, kSpeedDampStep);
        }
    }
}

void playercontroller::GroundTransitions(double now) {
    const bool grounded = controller->isGrounded();
    if (prevGrounded && !grounded) {
        // A jump has already played the clip on the loop source; walking off an edge has not.
        if (myAudioSource2 && SoundOn()) {
            myAudioSource2->PlayOneShot(jumpclip);
        }
    } else if (!prevGrounded && grounded) {
        // Strictly longer than the threshold: at the default 2, a fall of exactly 2 s is free.
        // With falldamage 100, 2.5 s in the air costs 500.
        if (airTime > falltreshold) {
            Damage(airTime * falldamage * 2.0f);
        }
        const bool loopPlaying = myAudioSource && myAudioSource->IsPlaying();
        if (!loopPlaying && now > double(nextcheck) && myAudioSource2 && SoundOn()) {
            myAudioSource2->PlayOneShot(landclip);
        }
        // Moved on by each landing, heard or not. One at 5.0 silences another until 5.8, and one
        // at 5.5 extends that to 6.3, so quick bounces stay quiet.
        nextcheck = float(now + kLandingSoundGap);
    }
    prevGrounded = grounded;
}

void playercontroller::ShowHealth() {
    if (healthtext) {
        healthtext->text = HealthFigure(hitpoints);
    }
    if (painflashtexture) {
        // Restarted every frame towards the current target: health 1000 gives opacity 0, 750 gives
        // 0.25 and 0 gives 1.
        painflashtexture->CrossFadeAlpha(1.0f - hitpoints / kPainScale, kPainFadeSeconds, false);
    }
}

void playercontroller::crouchcheck() {
    const PhysicsWorld* world = engine().Get<PhysicsWorld>();
    RaycastHit hit;
    // The same test guards both directions, so an obstacle overhead prevents crouching as well as
    // standing up. Without a physics world the space counts as clear.
    const bool blocked =
        world && world->Raycast(gameObject().WorldPosition(), {0.0f, 1.0f, 0.0f}, kHeadroom, mask, hit);
    if (!blocked) {
        crouching = !crouching;
    }
}

void playercontroller::Damage(float damage) {
    if (recoilCamera) {
        recoilCamera->SendMessage("dorecoil", damage / 3.0f);
    }
    const bool loopPlaying = myAudioSource && myAudioSource->IsPlaying();
    // Health is tested before the loss is taken off, so the killing hit can still be heard, while
    // hits on a player already below 0 are silent.
    if (!loopPlaying && hitpoints >= 0.0f && SoundOn()) {
        PlayHurtSound();
    }
    // Health may go below 0; the next step handles the death.
    hitpoints -= damage;
}

void playercontroller::PlayHurtSound() {
    // Slot 0 holds the clip played last and is never picked, so with fewer than two clips there is
    // nothing to pick.
    if (hurtsounds.size() < 2 || !myAudioSource2) {
        return;
    }
    RandomStream& random = engine().Random(RandomSystem::Sounds);
    const std::size_t a = std::size_t(random.Range(1, int(hurtsounds.size())));
    const SoundData* clip = hurtsounds[a];
    myAudioSource2->clip = clip;
    myAudioSource2->pitch = 0.9f + 0.1f * random.Value();
    myAudioSource2->Play();
    // Swaps the played clip into slot 0: from A, B, C with a = 2, C plays and the list becomes C,
    // B, A, so the next pick is B or A.
    hurtsounds[a] = hurtsounds[0];
    hurtsounds[0] = clip;
}

} // namespace s30
