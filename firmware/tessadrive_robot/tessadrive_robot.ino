// Tessadrive robot: turns the panel's one-letter commands into motor movements.
//
// Board: Arduino Uno or Nano (ATmega328P, 16 MHz). Motor driver: a dual H-bridge (L298N,
// TB6612FNG and the like), the left motor on its channel A, the right motor on channel B.
// The panel's line is the board's hardware serial port on pins 0 and 1: the USB cable, or an
// HC-05 Bluetooth module wired to those pins. README.md beside this sketch shows the wiring.
//
// The line runs at 9600 bit/s, 8 data bits, no parity, 1 stop bit. Every command is one byte:
//   F forward, B backward, L turn left on the spot, R turn right on the spot, S stop.
// A command holds until the next one arrives; every other byte is ignored.

// ---- Wiring --------------------------------------------------------------------------------
//   Arduino pin   driver pin   what it does
//   D5            ENA          left motor speed (PWM)
//   D7            IN1          left motor direction
//   D8            IN2          left motor direction
//   D6            ENB          right motor speed (PWM)
//   D9            IN3          right motor direction
//   D10           IN4          right motor direction
// The speed pins must be PWM pins (3, 5, 6, 9, 10 or 11). On an L298N board take the jumpers
// off ENA and ENB, or the motors always run at full speed.
const uint8_t ENA_PIN = 5;
const uint8_t IN1_PIN = 7;
const uint8_t IN2_PIN = 8;
const uint8_t ENB_PIN = 6;
const uint8_t IN3_PIN = 9;
const uint8_t IN4_PIN = 10;

// ---- Speeds (PWM duty, 0 to 255) -------------------------------------------------------------
// Turning on the spot slower keeps a light robot from spinning past where the user wanted.
const uint8_t DRIVE_SPEED = 200;
const uint8_t TURN_SPEED = 150;

// ---- Stop on silence -------------------------------------------------------------------------
// To stop the motors when no command has come for a while (the cable pulled, the Bluetooth link
// lost, the panel ended), set this to that time in milliseconds, for example 1000. It is off (0)
// because the panel sends nothing while a command holds: with it on, the robot also stops while
// the user still means it to drive, and has to be sent the command again.
#ifndef STOP_AFTER_SILENCE_MS
#define STOP_AFTER_SILENCE_MS 0
#endif

const long LINE_SPEED = 9600;

#ifdef __AVR__
#include <avr/sleep.h>
#endif

// Which way a motor turns.
const int8_t BACKWARD = -1;
const int8_t STILL = 0;
const int8_t FORWARD = 1;

bool moving = false;
unsigned long lastCommandAt = 0;

void driveMotor(uint8_t speedPin, uint8_t forwardPin, uint8_t backwardPin, int8_t turning,
                uint8_t speed) {
  // Speed off first, so that the bridge never drives the old direction at the new speed.
  analogWrite(speedPin, 0);
  digitalWrite(forwardPin, turning == FORWARD ? HIGH : LOW);
  digitalWrite(backwardPin, turning == BACKWARD ? HIGH : LOW);
  if (turning != STILL)
    analogWrite(speedPin, speed);
}

void drive(int8_t left, int8_t right, uint8_t speed) {
  driveMotor(ENA_PIN, IN1_PIN, IN2_PIN, left, speed);
  driveMotor(ENB_PIN, IN3_PIN, IN4_PIN, right, speed);
  moving = left != STILL || right != STILL;
}

void stopMotors() {
  drive(STILL, STILL, 0);
}

// Carries out one command; answers false for a byte that is none.
bool obey(int command) {
  switch (command) {
  case 'F':
    drive(FORWARD, FORWARD, DRIVE_SPEED);
    return true;
  case 'B':
    drive(BACKWARD, BACKWARD, DRIVE_SPEED);
    return true;
  case 'L':
    drive(BACKWARD, FORWARD, TURN_SPEED);
    return true;
  case 'R':
    drive(FORWARD, BACKWARD, TURN_SPEED);
    return true;
  case 'S':
    stopMotors();
    return true;
  default:
    return false;
  }
}

// Sleeps until the next interrupt (a byte arriving, or the millisecond timer), which saves
// power; the serial port and the PWM outputs keep running meanwhile.
void idle() {
#ifdef __AVR__
  set_sleep_mode(SLEEP_MODE_IDLE);
  noInterrupts();
  if (Serial.available() == 0) {
    sleep_enable();
    // The instruction after enabling interrupts always runs, so a byte that arrived just now
    // wakes the processor instead of waiting for the next interrupt.
    interrupts();
    sleep_cpu();
    sleep_disable();
  }
  interrupts();
#endif
}

void setup() {
  pinMode(ENA_PIN, OUTPUT);
  pinMode(IN1_PIN, OUTPUT);
  pinMode(IN2_PIN, OUTPUT);
  pinMode(ENB_PIN, OUTPUT);
  pinMode(IN3_PIN, OUTPUT);
  pinMode(IN4_PIN, OUTPUT);
  stopMotors();
  Serial.begin(LINE_SPEED);
}

void loop() {
  while (Serial.available() > 0) {
    if (obey(Serial.read()))
      lastCommandAt = millis();
  }
#if STOP_AFTER_SILENCE_MS > 0
  if (moving && millis() - lastCommandAt >= STOP_AFTER_SILENCE_MS)
    stopMotors();
#endif
  idle();
}
